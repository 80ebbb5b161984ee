#include "tools/mkdata/DataTree.h"

namespace mkdata {
namespace {

std::string Upper(std::string s) {
    // Only ASCII letters change; bytes of other UTF-8 characters pass through untouched.
    for (char& c : s) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return s;
}

bool WellFormed(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos) {
        return false;
    }
    size_t pos = 0;
    // Walks each "/"-separated part, including the one after a final slash: "a/" yields "a" then
    // "" and fails, as does "a//b".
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
    const std::string key = Upper(name);
    auto it = folded_.find(key);
    if (it != folded_.end()) {
        if (placeholders_.erase(key) == 0) {
            *error = "\"" + name + "\" is written twice";
            return false;
        }
        files_.erase(it->second);
        folded_.erase(it);
    }
    folded_.emplace(key, name);
    files_.emplace(name, std::move(data));
    return true;
}

bool DataTree::AddPlaceholder(const std::string& name, std::vector<uint8_t> data, std::string* error) {
    if (!WellFormed(name)) {
        *error = "bad file name \"" + name + "\"";
        return false;
    }
    const std::string key = Upper(name);
    if (folded_.count(key) != 0) return true;
    folded_.emplace(key, name);
    placeholders_.insert(key);
    files_.emplace(name, std::move(data));
    return true;
}

bool DataTree::IsPlaceholder(const std::string& name) const {
    // Checks the exact spelling too, since the folded key alone would also match another case.
    return files_.count(name) != 0 && placeholders_.count(Upper(name)) != 0;
}

const std::vector<uint8_t>* DataTree::Find(const std::string& name) const {
    auto it = files_.find(name);
    return it == files_.end() ? nullptr : &it->second;
}

}  // namespace mkdata
