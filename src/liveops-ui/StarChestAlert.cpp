#include "liveops-ui/StarChestAlert.h"

#include <algorithm>
#include <string_view>

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "engine/base/Utf8.h"
#include "engine/text/WordJoiner.h"
#include "liveops/bonuses/StarChestData.h"
#include "ui/Widgets.h"

namespace plumvale {
namespace {

using namespace lang;

/// Without a chest the text still has a number to show.
constexpr int kDefaultNeedStars = 30;

constexpr LabelStyle kChestInfoStyle{.size = {90, {{Cjk | Vi | Ru, 80}, {Th, 110}}},
                                     .letterSpacing = {0, {{Vi, -4}}},
                                     .lineSpacing = {-8, {{Vi | Ru | Th, -10}}}};

float infoWidth() {
    return perLanguage(1000, {{Ru | Es | Fr, 1200}, {Ja | Tr | Th | Chinese, 1100}});
}

bool isDigit(char32_t letter) {
    return letter >= U'0' && letter <= U'9';
}

/// The first run of digits in the text; empty where it has none.
std::u32string_view numberIn(std::u32string_view text) {
    const auto first = std::ranges::find_if(text, isDigit);
    const auto last = std::find_if_not(first, text.end(), isDigit);
    return text.substr(static_cast<std::size_t>(first - text.begin()), static_cast<std::size_t>(last - first));
}

/// Where the number stands in the text on its own, not as a part of a longer one; npos where it does not.
std::size_t wholeNumberAt(std::u32string_view text, std::u32string_view number) {
    for (std::size_t at = text.find(number); at != text.npos; at = text.find(number, at + 1)) {
        const std::size_t end = at + number.size();
        if ((at == 0 || !isDigit(text[at - 1])) && (end == text.size() || !isDigit(text[end]))) return at;
    }
    return text.npos;
}

bool isSpace(char32_t letter) {
    return letter == U' ' || letter == U'\u00A0';
}

/// How many letters from the start of the sentence agree with `side`, the count's text on that side of its number,
/// word joiners aside: all that agree with the whole of it, or else those up to the last space where both agree, since
/// a word that agrees in part is another word ("30個" of "スターを30個" against "スター30個", "30" of "30 ดวง" against
/// "30 ดาว").
std::size_t agreeingStart(std::u32string_view sentence, std::u32string_view side) {
    std::size_t at = 0;
    std::size_t in = 0;
    std::size_t lastSpace = 0;
    while (true) {
        while (at < sentence.size() && sentence[at] == kWordJoiner) ++at;
        while (in < side.size() && side[in] == kWordJoiner) ++in;
        if (in == side.size()) return at;
        if (at == sentence.size()) return lastSpace;
        const bool spaces = isSpace(sentence[at]) && isSpace(side[in]);
        if (!spaces && sentence[at] != side[in]) return lastSpace;
        if (spaces) lastSpace = at;
        ++at;
        ++in;
    }
}

/// The same, from the end of the sentence back, for the count's text before its number.
std::size_t agreeingEnd(std::u32string_view sentence, std::u32string_view side) {
    return agreeingStart(std::u32string(sentence.rbegin(), sentence.rend()),
                         std::u32string(side.rbegin(), side.rend()));
}

}  // namespace

std::string markCount(const std::string& sentence, const std::string& count) {
    const std::u32string text = toUtf32(sentence);
    const std::u32string part = toUtf32(count);
    const auto number = numberIn(part);
    if (number.empty()) return sentence;
    const std::size_t at = wholeNumberAt(text, number);
    if (at == std::u32string::npos) return sentence;

    const std::size_t numberStart = static_cast<std::size_t>(number.data() - part.data());
    const std::u32string_view textBefore = std::u32string_view(text).substr(0, at);
    const std::u32string_view textAfter = std::u32string_view(text).substr(at + number.size());
    const std::size_t start = at - agreeingEnd(textBefore, std::u32string_view(part).substr(0, numberStart));
    const std::size_t end =
        at + number.size() + agreeingStart(textAfter, std::u32string_view(part).substr(numberStart + number.size()));
    // The mark of `setHightLightString`.
    const std::u32string mark = U"#";
    return toUtf8(text.substr(0, start) + mark + text.substr(start, end - start) + mark + text.substr(end));
}

StarChestAlert::StarChestAlert() : AlertBoard({.backgroundFile = "AlertBg/AlertBg_9.webp"}) {}

bool StarChestAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    updateAlertTitleLabel(gameText("StarChest.title"));

    auto* panel = place(pictures_.show("Alert/StarChestCellBg.webp"), this, {kMid, 936});
    place("StarChestAlert/chest.png", panel, {kMid, kMid + 70});

    const StarChestData* chest = DataManager::currentUser()->getStarChestData();
    const int need = chest ? chest->getChestNeedStars() : kDefaultNeedStars;
    auto* info = place(makeText({}, kChestInfoStyle.wrapped(infoWidth())), panel, {kMid, 180});
    info->setHightLightString(markCount(gameText("StarChest.info_1", need), gameText("StarChest.info_2", need)),
                              kInfoLabelColor3B, kHighlightLabelColor3B);

    place(makeGreenButton("Common.Continue", [this] { dismiss(true); }), menu_, {kMid, 250});
    return true;
}

}  // namespace plumvale
