#pragma once
// The asset generator is a set of modules, one per kind of asset; each
// registers itself with REGISTER_ASSET_MODULE and is run in name order, so
// the output never depends on link order.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace assetgen {

struct AssetContext {
    std::string resourcesDir;   // <stage>/Resources
    std::string dataDir;        // <stage>/Resources/data
    std::string fontPath;       // the TrueType face packed as "calibri.ttf"

    // Writes a file below resourcesDir (folders made as needed), only when
    // its bytes changed, so that rebuilds stay quick and timestamps quiet.
    void Write(const std::string& relativePath, const std::vector<uint8_t>& bytes) const;
    void Write(const std::string& relativePath, const std::string& text) const;
};

using AssetModuleFn = std::function<void(AssetContext&)>;

// Modules run in the order of their names; data.pak is packed by the module
// named "zz-pak", after every other module has written its files.
std::map<std::string, AssetModuleFn>& AssetModules();

struct AssetModuleRegistrar {
    AssetModuleRegistrar(const std::string& name, AssetModuleFn fn) { AssetModules()[name] = std::move(fn); }
};

}  // namespace assetgen

#define ZM_ASSET_CONCAT2(a, b) a##b
#define ZM_ASSET_CONCAT(a, b) ZM_ASSET_CONCAT2(a, b)
#define REGISTER_ASSET_MODULE(name, fn) \
    static ::assetgen::AssetModuleRegistrar ZM_ASSET_CONCAT(assetModule_, __LINE__)(name, fn)
