// The game's files. Assets never change while the game runs, so whatever is made of them may be cached for good.
#pragma once

#include <filesystem>
#include <string>

#include "engine/assets/Catalog.h"
#include "engine/assets/Xml.h"

namespace Assets {

// The assets folder: beside the build folder, or under the prefix that the program was installed in.
const std::filesystem::path& Root();
// Lays another folder of the same shape beside it, as tests do with their fixtures. Call it before anything is loaded.
void AddRoot(const std::filesystem::path& folder);

// Names are relative to the root, such as "icons/coin.svg".
bool Exists(const std::string& name);
std::filesystem::path PathOf(const std::string& name);
// The sorted names of the files with this extension anywhere below a folder.
List<std::string> Files(const std::string& folder, const std::string& extension);

// These throw AssetError.
std::string ReadFile(const std::string& name);
Data ReadJson(const std::string& name);
XmlElement ReadXml(const std::string& name);

// The entries of all JSON files below a folder, or of the one file "<folder>.json".
const ::Catalog& Catalog(const std::string& folder);

}  // namespace Assets
