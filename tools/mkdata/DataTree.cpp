#include "tools/mkdata/DataTree.h"

namespace mkdata {
namespace {

std::string Upper(std::string s) {
    for (char& c : s) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return s;
}

bool WellFormed(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos) {
        return false;
    }
    size_t pos = 0;
    while (pos <= name.size()) {
        size_t next = name.find('/', pos);
        if (next == std::string::npos) next = name.size();
        const std::string part = name.substr(pos, next - pos);
        if (part.empty() || part == "." || part == "..") return false;
        pos = next + 1;
    }
    return true;
}

}  // namespace

bool DataTree::Add(const std::string& name, std::vector<uint8_t> data, std::string* error) {
    if (!WellFormed(name)) {
        *error = "bad file name \"" + name + "\"";
        return false;
    }
    if (!folded_.insert(Upper(name)).second) {
        *error = "\"" + name + "\" is written twice";
        return false;
    }
    files_.emplace(name, std::move(data));
    return true;
}

const std::vector<uint8_t>* DataTree::Find(const std::string& name) const {
    auto it = files_.find(name);
    return it == files_.end() ? nullptr : &it->second;
}

}  // namespace mkdata
