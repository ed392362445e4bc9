/*
 * Turns an item into its saved text and back. Reading splits the text on '|', takes id and level,
 * and hands each further section to readSection, where one refused value fails the whole item.
 * Writing leaves out a free lock, a single use and an empty choice, so reading relies on the
 * members' initial values for them. Lists are joined and split with commas, and each text read
 * from a list passes through readItem, which reports damage and doubtful timers.
 */
#include <optional>

#include "core/text/Format.h"
#include "liveops/common/Fields.h"
#include "merge/MergeConfig.h"
#include "merge/TextFields.h"
#include "merge/items/MergeItemData.h"

namespace plumvale {
namespace {

// These keys stand in saves: readSection refuses one it does not know, so changing a value makes
// earlier saves unreadable.
constexpr std::string_view kCoderKey_ProduceData = "3";
constexpr std::string_view kCoderKey_BoxData = "4";
constexpr std::string_view kCoderKey_BubbleData = "5";
constexpr std::string_view kCoderKey_LockedLevel = "6";
constexpr std::string_view kCoderKey_LimitedUses = "7";
constexpr std::string_view kCoderKey_OptionsItems = "8";

/// The id and the level come before the sections.
constexpr std::size_t kFirstSection = 2;

std::string writeOption(const MergeItemData* option) {
    return util::Format("{0}-{1}", option->getItemID(), option->getItemLevel());
}

bool isKnown(ItemID id, ItemLevel level) {
    return MergeConfig::shareInstance()->isItemKnown(id, level);
}

// The value comes from a cast number, so it may match no enumerator; the test relies on their
// running from Free to Covered.
bool isLock(ItemLockedLevel lock) {
    return lock >= ItemLockedLevel::Free && lock <= ItemLockedLevel::Covered;
}

/// Null where one of them is unknown.
std::optional<ItemList> readOptions(std::string_view text) {
    ItemList options;
    for (const auto& fields : splitEntries(text, '#', '-', 2)) {
        // One unknown option gives up the whole list, and with it the item, rather than leaving a
        // shorter choice.
        if (!isKnown(fields[0], fields[1])) return std::nullopt;
        options.push_back(MergeItemData::create(fields[0], fields[1]));
    }
    return options;
}

}  // namespace

bool MergeItemData::init(std::string_view text) {
    std::vector<std::string> parts = splitText(text, '|');
    // A text with fewer than two parts is padded with empty ones, so parts[1] can be read.
    parts.resize(std::max(parts.size(), kFirstSection));
    itemID_ = VTString::intValue(parts[0]);
    itemLevel_ = VTString::intValue(parts[1]);
    // Id and level must be set and known before the loop, because readSection builds the states
    // from them and checks their stock against the configuration.
    if (!isKnown(itemID_, itemLevel_)) return false;
    for (std::size_t index = kFirstSection; index < parts.size(); ++index) {
        // Each section is a key and its data: the game writes no other.
        const std::vector<std::string> section = splitText(parts[index], '_');
        if (section.size() < 2 || !readSection(section[0], section[1])) return false;
    }
    return true;
}

// Members are set before their values are checked, so after false the item is half read and has to
// be dropped.
bool MergeItemData::readSection(std::string_view key, std::string_view data) {
    if (key == kCoderKey_ProduceData) {
        produceData_ = make<MergeProduceData>(itemID_, itemLevel_, data);
        return produceData_->isStockKnown() && produceData_->getTaps() >= 0;
    } else if (key == kCoderKey_BoxData) {
        boxData_ = makeBoxData(data);
        return boxData_->isStockKnown();
    } else if (key == kCoderKey_BubbleData) {
        bubbleData_ = make<MergeBubbleData>(itemID_, itemLevel_, data);
        return bubbleData_->isStateKnown();
    } else if (key == kCoderKey_LockedLevel) {
        lockedLevel_ = static_cast<ItemLockedLevel>(VTString::intValue(data));
        return isLock(lockedLevel_);
    } else if (key == kCoderKey_LimitedUses) {
        limitedUses_ = VTString::intValue(data);
        return limitedUses_ >= 1;
    } else if (key == kCoderKey_OptionsItems) {
        std::optional<ItemList> options = readOptions(data);
        if (!options) return false;
        optionsItems_ = std::move(*options);
    } else {
        // A section that the game never writes: a lock or a stock dropped with it would give the player the item as
        // it never stood.
        return false;
    }
    return true;
}

MergeItemString MergeItemData::getDataString() const {
    // Put together directly rather than through a pattern: the board writes every item at every save.
    std::string text = std::to_string(itemID_) + '|' + std::to_string(itemLevel_);
    // Item 12 of level 3 with 2 uses becomes 12|3|7_2. The data must hold neither '|' nor '_',
    // since init splits on both.
    const auto append = [&text](std::string_view key, const auto& data) {
        ((text += '|') += key) += '_';
        text += util::Arg(data).text;
    };
    // The members are read directly, since getProduceData and getBoxData would create state. An
    // untouched producer gets no section and loads full.
    if (produceData_) append(kCoderKey_ProduceData, produceData_->getDataString());
    if (boxData_) append(kCoderKey_BoxData, boxData_->getDataString());
    if (bubbleData_) append(kCoderKey_BubbleData, bubbleData_->getDataString());
    if (isLocked()) append(kCoderKey_LockedLevel, static_cast<int>(lockedLevel_));
    if (limitedUses_ > 1) append(kCoderKey_LimitedUses, limitedUses_);
    if (!optionsItems_.empty()) append(kCoderKey_OptionsItems, joinFields(optionsItems_, '#', writeOption));
    return text;
}

std::vector<double> MergeItemData::getTimerBegins() const {
    std::vector<double> begins;
    const auto add = [&begins](const ItemTimer& timer) {
        if (timer.isRunning()) begins.push_back(timer.begin);
    };
    if (produceData_) add(produceData_->getCharge());
    if (boxData_) add(boxData_->getOpening());
    if (bubbleData_) add(bubbleData_->getLife());
    return begins;
}

MergeItemData* readItem(const VTCoder& coder, std::string_view key, std::string_view text) {
    MergeItemData* item = MergeItemData::create(text);
    if (!item) {
        coder.noteDamage(key, "holds an item that the game does not have");
        return nullptr;
    }
    // The timers run on the device's clock, which its player may set anywhere.
    for (const double begin : item->getTimerBegins()) {
        // A doubtful timer does not cost the item: the first one is reported and the search ends.
        if (std::optional<std::string> why = whyFarFromNow(begin)) {
            coder.doubt(key, "holds a timer that " + *why);
            break;
        }
    }
    return item;
}

// Serves both directions: the text is built from the list, and on reading it is split again after
// fields.text. Empty fields are skipped without a damage note, and a refused item is left out
// while the rest load.
void codeItems(Fields& fields, std::string_view key, ItemList& items) {
    std::string text = joinFields(items, ',', &MergeItemData::getDataString);
    fields.text(key, text);
    if (!fields.isReading()) return;
    items.clear();
    for (const std::string& field : splitText(text, ',')) {
        if (MergeItemData* item = field.empty() ? nullptr : readItem(*fields.coder(), key, field))
            items.push_back(item);
    }
}

}  // namespace plumvale
