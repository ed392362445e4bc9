#include "host/player/ThaiReadings.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Utf8.h"
#include "engine/text/Parting.h"

namespace player {
namespace {

using engine::Parting;

/// The words on either side of the break.
constexpr Parting kPartings[] = {
    // Two words that ICU holds as one phrase, which a line may part as a reader would.
    {U"ก็", U"ได้"},
    {U"แล้ว", U"ไป"},
    {U"มาก", U"กว่า"},
    {U"ผล", U"ดก"},
    // Loan words that ICU lacks, so that it reads their letters into the next word or the last.
    {U"เกม", U""},
    {U"ไอเทม", U""},
    {U"แจ็กพอต", U""},
    {U"ดีล", U""},
    {U"โค้ท", U""},
    {U"แบล็ก", U""},
    {U"", U"ออเดอร์"},
    // Where ICU takes a longer word than the text has: "ได้ที่" (done just right) in "คุณได้|ที่ 1" (you came
    // first), "กำหนดการ" (a schedule) in "ข้อกำหนด|การใช้งาน" (the terms of use), the town "หัวหิน" in "หัว|หินสลัก" (a
    // carved stone head), and the longest words that it finds first in "งอ|กรอบๆ", "ปลาก|ระโดด" and "พลุก|ระดาษ".
    {U"ได้", U"ที่"},
    {U"กำหนด", U"การ"},
    {U"หัว", U"หิน"},
    {U"งอก", U"รอบ"},
    {U"ปลา", U"กระโดด"},
    {U"พลุ", U"กระดาษ"},
};

std::vector<std::u32string> ourWords() {
    std::vector<std::u32string> words;
    for (std::size_t begin = 0; begin < kOurThaiWords.size();) {
        const std::size_t end = std::min(kOurThaiWords.find('\n', begin), kOurThaiWords.size());
        const std::string_view line = kOurThaiWords.substr(begin, end - begin);
        if (!line.empty() && !line.starts_with('#')) words.push_back(engine::toUtf32(line));
        begin = end + 1;
    }
    return words;
}

}  // namespace

bool partsWordOfOurs(std::u32string_view text, std::size_t at) {
    static const std::vector<std::u32string> kWords = ourWords();
    return std::ranges::any_of(kWords, [&](const std::u32string& word) {
        for (std::size_t first = text.find(word); first != text.npos; first = text.find(word, first + 1)) {
            if (first < at && at < first + word.size()) return true;
        }
        return false;
    });
}

bool partsWordsThatIcuJoins(std::u32string_view text, std::size_t at) {
    return engine::isAmong(kPartings, text.substr(0, at), text.substr(at));
}

}  // namespace player
