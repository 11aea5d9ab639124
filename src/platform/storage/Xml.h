#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// An XML element with its attributes and child elements. Text and comments are not kept.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;

    /// The root element; nothing when the text is not well formed or is nested absurdly deep.
    static std::optional<XmlElement> parse(std::string_view text);

    /// The first child of exactly that name, or null.
    const XmlElement* child(std::string_view childName) const;
    std::optional<std::string> attribute(std::string_view attributeName) const;
};
