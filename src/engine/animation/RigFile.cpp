/*
 * Converts a rig to JSON text and back, with optional zlib compression around the text. Decoding
 * inflates the bytes if needed, parses them, and reads the bones before the skins and clips, whose
 * bone indices are checked against them. A failed check throws from whatever depth it is found at,
 * and the decoder turns it into a fault text. The writer leaves out values that the reader fills
 * in by itself, so the defaults on both sides must agree.
 */
#include "engine/animation/RigFile.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <zlib.h>

#include <initializer_list>
#include <span>

namespace engine {
namespace {

using JsonValue = rapidjson::Value;

// Indexed by Channel, so the order must follow that enum.
constexpr std::array<const char*, kChannelCount> kChannelNames = {"x",      "y",       "rotation", "scaleX",
                                                                  "scaleY", "opacity", "glow"};
// The header byte that zlib's compress writes. It is the letter x, with which no JSON text can
// begin.
constexpr char kZlibFirstByte = 0x78;
constexpr std::size_t kLongestText = 64 << 20;
// Keeps whole numbers such as `z` well inside the range of int when they are cast.
constexpr double kLargestNumber = 1e6;
// Four decimal places.
constexpr double kFilePrecision = 1e4;

// Thrown by require and caught in RigFile::decode, so it does not reach callers.
struct Malformed {
    std::string reason;
};

void require(bool condition, std::string_view reason) {
    if (!condition) throw Malformed{std::string(reason)};
}

std::string deflated(const std::string& text) {
    // compressBound gives the worst case. compress takes `length` as the room there is and leaves
    // the size it wrote, to which the string is then cut.
    uLongf length = compressBound(text.size());
    std::string bytes(length, '\0');
    compress(reinterpret_cast<Bytef*>(bytes.data()), &length, reinterpret_cast<const Bytef*>(text.data()), text.size());
    bytes.resize(length);
    return bytes;
}

std::string inflated(std::string_view bytes) {
    constexpr std::size_t kUsualRatio = 16;
    int result = Z_BUF_ERROR;
    std::string text;
    // The unpacked size is not stored, so the room doubles while zlib reports it too small: 1,000
    // bytes try 16,000, then 32,000 and so on up to the limit. If the first guess is already over
    // the limit, the loop is skipped and the file is refused. `bytes` must not be empty, as a room
    // of zero would never grow; decode has matched a first byte by then.
    for (std::size_t room = bytes.size() * kUsualRatio; result == Z_BUF_ERROR && room <= kLongestText; room *= 2) {
        uLongf length = room;
        text.resize(room);
        result = uncompress(reinterpret_cast<Bytef*>(text.data()), &length,
                            reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
        text.resize(length);
    }
    require(result == Z_OK, "its compression is damaged");
    return text;
}

// Reading. An absent member reads as its default; one of the wrong kind is a fault.

const JsonValue* findMember(const JsonValue& object, const char* key) {
    require(object.IsObject(), "an object was expected");
    const auto member = object.FindMember(key);
    return member == object.MemberEnd() ? nullptr : &member->value;
}

float toNumber(const JsonValue& value) {
    // The type is tested first because GetDouble may only be called on a number.
    require(value.IsNumber() && std::abs(value.GetDouble()) <= kLargestNumber, "a number was expected");
    return value.GetFloat();
}

float readNumber(const JsonValue& object, const char* key, float otherwise) {
    const JsonValue* value = findMember(object, key);
    return value ? toNumber(*value) : otherwise;
}

std::string readText(const JsonValue& object, const char* key) {
    const JsonValue* value = findMember(object, key);
    require(!value || value->IsString(), "a text was expected");
    return value ? value->GetString() : "";
}

// The span points into the parsed document and is valid only as long as that lives. An absent list
// and an empty one look the same to callers.
std::span<const JsonValue> readList(const JsonValue& object, const char* key) {
    const JsonValue* value = findMember(object, key);
    if (!value) return {};
    require(value->IsArray(), "a list was expected");
    return {value->Begin(), value->End()};
}

template <std::size_t Count>
std::array<float, Count> readNumbers(const JsonValue& object, const char* key, float otherwise) {
    const auto list = readList(object, key);
    // This must come before the copy below, which would otherwise run past the end of the array.
    require(list.empty() || list.size() == Count, "a list of numbers has the wrong length");
    std::array<float, Count> numbers;
    numbers.fill(otherwise);
    std::ranges::transform(list, numbers.begin(), toNumber);
    return numbers;
}

int readBoneIndex(const JsonValue& object, const char* key, const Rig& rig) {
    // An absent index becomes -1 and so fails the range check. While bones are being read, `rig`
    // holds just the earlier ones, which is what keeps a parent before its children.
    const float index = readNumber(object, key, -1);
    require(index >= 0 && index < static_cast<float>(rig.bones.size()), "there is no bone of that index");
    return static_cast<int>(index);
}

Slot readSlot(const JsonValue& object) {
    // Clamped before the cast, since converting a float that does not fit a byte is undefined: 300
    // becomes 255 and -5 becomes 0.
    const auto byte = [](float number) { return static_cast<std::uint8_t>(std::clamp(number, 0.f, 255.f)); };
    const auto [r, g, b, a] = readNumbers<4>(object, "tint", kOpaque);
    const auto [x, y] = readNumbers<2>(object, "offset", 0);
    return {
        readText(object, "frame"), {byte(r), byte(g), byte(b), byte(a)}, {x, y}, readText(object, "blend") == "add"};
}

Bone readBone(const JsonValue& object, const Rig& rig) {
    Bone bone{.name = readText(object, "name"), .slot = readSlot(object)};
    // Asked first because readBoneIndex refuses an absent index, while a root bone has no parent.
    if (findMember(object, "parent")) bone.parent = readBoneIndex(object, "parent", rig);
    bone.z = static_cast<int>(readNumber(object, "z", 0));
    for (std::size_t channel = 0; channel < kChannelCount; ++channel) {
        // The fallback is the value BonePose starts with, so an absent scale or opacity is 1 and
        // the other channels are 0.
        bone.rest.values[channel] = readNumber(object, kChannelNames[channel], bone.rest.values[channel]);
    }
    return bone;
}

Skin readSkin(const JsonValue& object, const Rig& rig) {
    Skin skin{readText(object, "name")};
    for (const JsonValue& entry : readList(object, "slots")) {
        skin.entries.push_back({readBoneIndex(entry, "bone", rig), readSlot(entry)});
    }
    return skin;
}

// Times and values alternate in one flat list: [0, 10, 0.5, 20] is 10 at time 0 and 20 at 0.5.
std::vector<Keyframe> toKeys(std::span<const JsonValue> numbers) {
    require(numbers.size() % 2 == 0, "a key lacks its value");
    std::vector<Keyframe> keys;
    for (std::size_t i = 0; i < numbers.size(); i += 2)
        keys.push_back({toNumber(numbers[i]), toNumber(numbers[i + 1])});
    // Curve::valueAt searches by halves and relies on this order. Equal times are allowed and make
    // a jump.
    require(std::ranges::is_sorted(keys, {}, &Keyframe::time), "keys are out of order");
    return keys;
}

Clip readClip(const JsonValue& object, const Rig& rig) {
    constexpr float kShortestClip = 1e-3f;
    Clip clip{readText(object, "name"), readNumber(object, "duration", 0)};
    // Zero is allowed, for a still pose. Track divides by a loop's duration to count its rounds,
    // so a tiny one would give enormous counts.
    require(clip.duration == 0 || clip.duration >= kShortestClip, "a clip's duration is impossible");
    for (const JsonValue& curves : readList(object, "curves")) {
        const int bone = readBoneIndex(curves, "bone", rig);
        for (std::size_t channel = 0; channel < kChannelCount; ++channel) {
            const auto numbers = readList(curves, kChannelNames[channel]);
            // One object may carry several channels, and each becomes a curve of its own. Skipping
            // empty lists keeps the promise that a curve has at least one key.
            if (!numbers.empty()) clip.curves.push_back({bone, static_cast<Channel>(channel), toKeys(numbers)});
        }
    }
    return clip;
}

Rig readRig(std::string_view text) {
    rapidjson::Document root;
    // The iterative parser does not recurse, so deeply nested text cannot exhaust the stack.
    root.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    require(!root.HasParseError(), rapidjson::GetParseError_En(root.GetParseError()));

    const auto [width, height] = readNumbers<2>(root, "size", 0);
    Rig rig{readText(root, "name"), readText(root, "sheet"), {width, height}};
    // Each bone is added before the next is read, so that the next can name it as its parent.
    // Skins and clips need the full list.
    for (const JsonValue& bone : readList(root, "bones")) rig.bones.push_back(readBone(bone, rig));
    for (const JsonValue& skin : readList(root, "skins")) rig.skins.push_back(readSkin(skin, rig));
    for (const JsonValue& clip : readList(root, "clips")) rig.clips.push_back(readClip(clip, rig));
    require(!rig.bones.empty(), "it has no bones");
    return rig;
}

/// Writes a rig as JSON, leaving out whatever has its default.
class RigWriter {
public:
    // Good for one rig per writer, since the buffer is not emptied between calls.
    std::string textOf(const Rig& rig) {
        json_.StartObject();
        text("name", rig.name);
        text("sheet", rig.sheet);
        numbers("size", {rig.size.width, rig.size.height});
        objects("bones", rig.bones);
        objects("skins", rig.skins);
        objects("clips", rig.clips);
        json_.EndObject();
        return buffer_.GetString();
    }

private:
    void members(const Slot& slot) {
        text("frame", slot.frame);
        const auto [r, g, b, a] = slot.tint;
        // The reader fills an absent tint with kOpaque in all four parts, so white must mean the
        // same colour.
        if (slot.tint != color::kWhite) numbers<int>("tint", {r, g, b, a});
        if (slot.offset != Vec2()) numbers("offset", {slot.offset.x, slot.offset.y});
        if (slot.additive) text("blend", "add");
    }

    void members(const Bone& bone) {
        text("name", bone.name);
        if (bone.parent != Bone::kNoParent) number("parent", bone.parent);
        if (bone.z != 0) number("z", bone.z);
        for (std::size_t channel = 0; channel < kChannelCount; ++channel) {
            const float value = bone.rest.values[channel];
            if (value != BonePose().values[channel]) number(kChannelNames[channel], value);
        }
        // The slot's members go straight into the bone's object, where readBone looks for them.
        members(bone.slot);
    }

    void members(const Skin::Entry& entry) {
        number("bone", entry.bone);
        members(entry.slot);
    }

    void members(const Skin& skin) {
        text("name", skin.name);
        objects("slots", skin.entries);
    }

    // Writes one object per curve, even when several curves drive the same bone; the reader takes
    // that as well as channels grouped in one object.
    void members(const Curve& curve) {
        number("bone", curve.bone);
        json_.Key(kChannelNames[static_cast<std::size_t>(curve.channel)]);
        json_.StartArray();
        for (const Keyframe& key : curve.keys) {
            put(key.time);
            put(key.value);
        }
        json_.EndArray();
    }

    void members(const Clip& clip) {
        text("name", clip.name);
        number("duration", clip.duration);
        objects("curves", clip.curves);
    }

    // The type of the items picks the `members` overload. An empty vector is still written, as an
    // empty list.
    template <class T>
    void objects(const char* key, const std::vector<T>& items) {
        json_.Key(key);
        json_.StartArray();
        for (const T& item : items) {
            json_.StartObject();
            members(item);
            json_.EndObject();
        }
        json_.EndArray();
    }

    void text(const char* key, const std::string& value) {
        if (value.empty()) return;
        json_.Key(key);
        json_.String(value.c_str());
    }

    void number(const char* key, double value) {
        json_.Key(key);
        put(value);
    }

    template <class T>
    void numbers(const char* key, std::initializer_list<T> values) {
        json_.Key(key);
        json_.StartArray();
        for (const T value : values) put(value);
        json_.EndArray();
    }

    // Rounds to the file's precision and writes whole results without a decimal point: 0.123456
    // becomes 0.1235 and 10.0 becomes 10. Whole values must fit an int.
    void put(double value) {
        const double rounded = std::round(value * kFilePrecision) / kFilePrecision;
        rounded == std::trunc(rounded) ? json_.Int(static_cast<int>(rounded)) : json_.Double(rounded);
    }

    // The writer below keeps a pointer to this buffer, so the buffer is declared first and
    // destroyed last.
    rapidjson::StringBuffer buffer_;
    rapidjson::Writer<rapidjson::StringBuffer> json_{buffer_};
};

}  // namespace

std::optional<Rig> RigFile::decode(std::string_view bytes, std::string& fault) {
    try {
        // Empty input goes to the parser, which reports it as an error. `fault` is left untouched
        // on success.
        return bytes.starts_with(kZlibFirstByte) ? readRig(inflated(bytes)) : readRig(bytes);
    } catch (const Malformed& malformed) {
        fault = malformed.reason;
        return std::nullopt;
    }
}

std::string RigFile::encode(const Rig& rig, Form form) {
    const std::string text = RigWriter().textOf(rig);
    return form == Form::Compact ? deflated(text) : text;
}

}  // namespace engine
