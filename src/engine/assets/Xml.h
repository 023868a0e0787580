#pragma once

#include <string>

#include "engine/assets/Data.h"

// An element of an XML asset.
struct XmlElement {
    // Throws AssetError.
    static XmlElement Parse(const std::string& xml, const std::string& fileName);

    std::string name;
    Data attributes;  // a map of texts, which also holds the element's place in its file
    std::string text;
    List<XmlElement> children;
};
