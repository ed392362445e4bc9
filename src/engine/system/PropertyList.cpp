/*
 * Turns `Value` trees into XML property lists and back, and loads and saves them through `Files`.
 * Reading goes from file text through `parse` into `readValue`, which recurses through lists and
 * maps; a single bad element makes the whole text read as nothing, so callers don't get half a
 * tree. Writing mirrors this, with `toXml` growing a document through `appendValue`. The two sides
 * must agree on tags, since a tag that `readValue` doesn't know fails the whole read. No state is
 * kept between calls.
 */
#include "engine/system/PropertyList.h"

#include <charconv>
#include <pugixml.hpp>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/system/Files.h"
#include "engine/system/OwnFile.h"

namespace engine {
namespace {

/// Far beyond any real file, and far short of the end of the stack.
constexpr int kDeepestNesting = 200;

// `depth` is 0 at the root and grows by one with each list or map entered, so 200 is still read
// and 201 fails the text.
std::optional<Value> readValue(pugi::xml_node element, int depth);

// Takes the element's text only if all of it is one number: " +12 " gives 12, while "12a", an
// empty text, or a number out of range for `Number` gives nothing.
template <class Number>
std::optional<Value> readNumber(pugi::xml_node element) {
    constexpr std::string_view kBlanks = " \t\r\n";
    std::string_view text = element.child_value();
    // With nothing but blanks the search returns `npos`, which `min` turns into the text's length.
    // On the then empty text, `npos + 1` below wraps to 0 and leaves it empty.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(kBlanks)));
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    // `from_chars` does not accept a leading plus.
    if (text.starts_with('+')) text.remove_prefix(1);

    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // An `<integer>` of "3.5" stops at the point, short of the end, and is refused rather than cut
    // to 3.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::vector<pugi::xml_node> elementsIn(pugi::xml_node parent) {
    std::vector<pugi::xml_node> elements;
    for (pugi::xml_node child : parent) {
        // Text between the tags, such as blanks kept in an otherwise empty `<array>`, must not
        // count as an entry.
        if (child.type() == pugi::node_element) elements.push_back(child);
    }
    return elements;
}

std::optional<Value> readList(pugi::xml_node array, int depth) {
    Value::List list;
    for (pugi::xml_node element : elementsIn(array)) {
        auto value = readValue(element, depth + 1);
        if (!value) return std::nullopt;
        list.push_back(std::move(*value));
    }
    return list;
}

// Keys and values alternate as siblings, so elements 0 and 1 are the first pair, 2 and 3 the next.
// An odd count means that a key or value is missing.
std::optional<Value> readMap(pugi::xml_node dictionary, int depth) {
    const auto elements = elementsIn(dictionary);
    if (elements.size() % 2 != 0) return std::nullopt;

    Value::Map map;
    for (std::size_t i = 0; i < elements.size(); i += 2) {
        auto value = readValue(elements[i + 1], depth + 1);
        if (!value || std::string_view(elements[i].name()) != "key") return std::nullopt;
        // Where a key stands twice, the later value wins.
        map.insert_or_assign(elements[i].child_value(), std::move(*value));
    }
    return map;
}

std::optional<Value> readValue(pugi::xml_node element, int depth) {
    if (depth > kDeepestNesting) return std::nullopt;
    const std::string_view tag = element.name();
    if (tag == "dict") return readMap(element, depth);
    if (tag == "array") return readList(element, depth);
    // Dates and data stay as the text in the file, undecoded, and `appendValue` has no tag of
    // their own to write them back under.
    if (tag == "string" || tag == "date" || tag == "data") return element.child_value();
    if (tag == "integer") return readNumber<std::int64_t>(element);
    if (tag == "real") return readNumber<double>(element);
    if (tag == "true" || tag == "false") return tag == "true";
    return std::nullopt;
}

void appendValue(pugi::xml_node parent, const Value& value);

void appendText(pugi::xml_node parent, const char* tag, const std::string& text) {
    parent.append_child(tag).text() = text.c_str();
}

// A value of no kind is skipped before its key is written: a key alone would break the pairing
// that `readMap` needs.
void appendEntry(pugi::xml_node dictionary, const std::string& key, const Value& value) {
    if (value.isNone()) return;
    appendText(dictionary, "key", key);
    appendValue(dictionary, value);
}

void appendValue(pugi::xml_node parent, const Value& value) {
    using enum Value::Kind;
    switch (value.kind()) {
        // In a list this closes the gap: 1, none, 3 is written as two elements, and 3 reads back
        // at index 1.
        case None: break;
        case Byte:
        case Int:
        case Unsigned: appendText(parent, "integer", value.asString()); break;
        case Float:
        case Double: appendText(parent, "real", value.asString()); break;
        // The value's text becomes the tag itself, so it has to be `true` or `false` for
        // `readValue` to know it.
        case Bool: parent.append_child(value.asString().c_str()); break;
        case String: appendText(parent, "string", value.asString()); break;
        case List: {
            const pugi::xml_node array = parent.append_child("array");
            for (const Value& element : value.asList()) appendValue(array, element);
            break;
        }
        case Map:
        case IntMap: {
            const pugi::xml_node dictionary = parent.append_child("dict");
            for (const auto& [key, entry] : value.asMap()) appendEntry(dictionary, key, entry);
            for (const auto& [key, entry] : value.asIntMap()) appendEntry(dictionary, std::to_string(key), entry);
            break;
        }
    }
}

}  // namespace

// A malformed file stays where it is, unlike in `readMap`.
std::optional<Value> PropertyList::read(std::string_view name) {
    const auto xml = Files::readText(name);
    if (!xml) return std::nullopt;
    auto root = parse(*xml);
    if (!root) Log::error("malformed property list: " + std::string(name));
    return root;
}

std::optional<Value> PropertyList::readMap(std::string_view path, std::string_view what) {
    const auto xml = Files::readText(path);
    // One that stands and cannot be read would be written over by the next write, unread and unsaid.
    if (!xml && Files::entryAt(path) != Files::Entry::None) OwnFile::moveAside(path, "the game cannot read it");
    // Absent from the start or just moved aside, it's the same to the caller: no map.
    if (!xml) return std::nullopt;
    std::optional<Value> root = parse(*xml);
    // A well-formed list of another kind, such as an array at the root, goes aside too.
    if (root && root->kind() == Value::Kind::Map) return root;
    OwnFile::moveAside(path, "it does not read as " + std::string(what));
    return std::nullopt;
}

bool PropertyList::write(std::string_view path, const Value& root) {
    return Files::write(path, toXml(root));
}

std::optional<Value> PropertyList::parse(std::string_view xml) {
    // A text of nothing but blanks is still a text, and its line ends stay as they were written.
    constexpr unsigned kOptions = (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;
    pugi::xml_document document;
    // `load_buffer` parses a copy of its own, so the view needs no closing zero.
    if (!document.load_buffer(xml.data(), xml.size(), kOptions)) return std::nullopt;
    // Without a `plist` element, `child` gives a null node, which has no children, so the count is
    // 0 and the text is refused, as it is with two roots.
    const auto roots = elementsIn(document.child("plist"));
    return roots.size() == 1 ? readValue(roots.front(), 0) : std::nullopt;
}

// A root of no kind gives an empty `plist`, which `parse` reads as nothing.
std::string PropertyList::toXml(const Value& root) {
    pugi::xml_document document;
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    appendValue(plist, root);

    std::ostringstream xml;
    document.save(xml);
    return xml.str();
}

}  // namespace engine
