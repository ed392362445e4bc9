/*
 * Shows tutorial text in a bubble and colours its highlighted words letter by letter. Each way of
 * setting the content fills the label first and then goes through reveal, which ends any typing
 * still under way before it starts anew. The updating flag follows the typing: raised as it
 * starts, cleared by its callback or by a stop.
 */
#include "ui/tips/GuideInfoNode.h"

#include "engine/base/Utf8.h"
#include "ui-lib/text/Typesetting.h"
#include "ui/Kit.h"
#include "ui/layout/Fitting.h"
#include "ui/text/LabelAnimated.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr float kTypingSeconds = 1;
constexpr LabelStyle kSpeechStyle{
    .size = {75, {{Fr | De | Ru | Ko | Vi, 72}, {Chinese, 70}, {Ja, 68}, {Th, 88}}},
    .wrapWidth = 960,
    .letterSpacing = inUnits(-1),
    // Hindi stacks vowel signs below one line and above the next, and Spanish sets accents on capitals under another
    // line's descenders: the tighter spacing runs them into each other.
    .lineSpacing = {-10, {{Chinese | Ko | Th | Vi | Id, -15}, {Ja, -20}, {Hi | Es, 0}}},
};

}  // namespace

GuideInfoNode* GuideInfoNode::createWithContent(const std::string& key, bool typeIn) {
    auto* bubble = make<GuideInfoNode>();
    bubble->updateContent(key, typeIn);
    return bubble;
}

GuideInfoNode::GuideInfoNode() {
    setCascadeOpacity(true);
    setContentSize(place("GuideNode/bg.png", this, {0, 0}, anchor::kBottomLeft)->getContentSize());
    label_ = place(LabelAnimated::create({}, kSpeechStyle), this, {1040, 240});
}

void GuideInfoNode::updateContent(const std::string& key, bool typeIn) {
    // Not every text has words to highlight.
    const auto highlight = VTLocalizedString::sharedInstance()->find(key, kGuideHighlightTextFile);
    updateContent(key.empty() ? key : guideText(key), highlight.value_or(""), typeIn);
}

void GuideInfoNode::updateContent(const std::string& text, const std::string& highlight, bool typeIn) {
    label_->setString(text);
    // Counted in code points rather than bytes, to match the label's letters: in "né 5" the digit
    // has index 3, though its byte offset is 4.
    const std::u32string wanted = toUtf32(highlight);
    const std::size_t first = toUtf32(text).find(wanted);
    // The highlight reads as one term, which a line keeps whole where it has room to.
    const bool isFound = !wanted.empty() && first != std::u32string::npos;
    label_->setHeldTerm(isFound ? engine::TextFormat::Term{static_cast<int>(first), static_cast<int>(wanted.size()),
                                                           vantor2d::currentTypesetting().spacesSyllables}
                                : engine::TextFormat::Term{});
    for (int i = 0; i < label_->letterCount(); ++i) {
        const std::size_t index = i;
        // With first 4 and a size of 3, letters 4 to 6 match. Without a find, first is npos, which
        // no index reaches, and an empty highlight fails the size test.
        const bool isWanted = index >= first && index - first < wanted.size();
        if (Node* letter = label_->letter(i)) letter->setColor(isWanted ? kHighlightLabelColor3B : kInfoLabelColor3B);
    }
    reveal(typeIn);
}

void GuideInfoNode::updateInfo(const std::string& markedText, bool typeIn) {
    label_->setHightLightString(markedText, kInfoLabelColor3B, kHighlightLabelColor3B);
    reveal(typeIn);
}

float GuideInfoNode::leastReadableScale() const {
    return leastLegibleScale(label_->getFontSize() * label_->getScale(), shownScaleOfParents(*this), 1);
}

void GuideInfoNode::reveal(bool typeIn) {
    stopUpdatingContent();
    // Empty text leaves the flag clear, so nobody waits for typing that has nothing to type.
    if (!typeIn || label_->getString().empty()) return;
    markUpdatingContent();
    label_->animateInTypeWriter(kTypingSeconds, false, [this] { didUpdatedContent(); });
}

void GuideInfoNode::stopUpdatingContent() {
    clearUpdatingContent();
    label_->stopActionsOnAllSprites();
    // Letters caught in mid-animation are brought to full scale by hand, since their actions,
    // stopped just before, no longer do it.
    label_->setAllCharsScale(1);
}

}  // namespace plumvale
