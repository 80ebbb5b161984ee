#include "platform/win/DynamicLibrary.h"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>

#include "platform/win/Process.h"

namespace plat::win {

std::string MapLibraryName(const char* name) {
    if (name == nullptr || *name == '\0') return {};
    std::string path(name);
    std::replace(path.begin(), path.end(), '\\', '/');
    const size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    auto endsWith = [](const std::string& s, const std::string& tail) {
        if (s.size() < tail.size()) return false;
        return std::equal(tail.rbegin(), tail.rend(), s.rbegin(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    const bool soName = endsWith(file, ".so") || file.find(".so.") != std::string::npos;
    if (!soName) {
        if (endsWith(file, ".dll")) file.resize(file.size() - 4);
        if (file.rfind("lib", 0) != 0) file = "lib" + file;
        file += ".so";
    }
    const bool absolute = !path.empty() && path[0] == '/';
    if (absolute) return (folder.empty() ? std::string("/") : folder + "/") + file;
    // "." and "./sub" mean the program's folder and a folder below it.
    std::string base = GetExecutableFolder();
    if (folder == ".") folder.clear();
    if (folder.rfind("./", 0) == 0) folder = folder.substr(2);
    if (!folder.empty()) base += "/" + folder;
    return base + "/" + file;
}

ModuleHandle LoadLibrary(const char* name) {
    const std::string path = MapLibraryName(name);
    if (path.empty()) return nullptr;
    return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* GetProcAddress(ModuleHandle module, const char* symbol) {
    if (module == nullptr || symbol == nullptr) return nullptr;
    return dlsym(module, symbol);
}

bool FreeLibrary(ModuleHandle module) { return module != nullptr && dlclose(module) == 0; }

}  // namespace plat::win
