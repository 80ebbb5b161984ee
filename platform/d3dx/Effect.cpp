/*
 * Builds an Effect from HLSL-like source in two steps. Tokenize splits the text into identifiers,
 * numbers, strings and punctuation. Parser then walks the top-level statements: declarations
 * ending in ';' become zero-filled parameters, function names are recorded, and the passes of the
 * first technique are read. Create turns each pass into a Program whose vertex program reads the
 * parameters' storage through pointers bound once; the setters only write into that storage.
 * Begin, BeginPass, EndPass and End go in that order: BeginPass puts the pass's Program on the
 * device, and End or the destructor removes it.
 */
#include "platform/d3dx/Effect.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>

#include "platform/gpu/Device.h"

namespace plat::d3dx {

namespace {

struct Tok {
    std::string text;
    bool ident = false;
    bool number = false;
};

// Identifiers, numbers and single punctuation characters; comments and preprocessor lines dropped.
bool Tokenize(const char* s, size_t n, std::vector<Tok>* out, std::string* why) {
    size_t i = 0;
    while (i < n) {
        const char c = s[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '/' && i + 1 < n && s[i + 1] == '/') {
            while (i < n && s[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            const char* end = nullptr;
            for (size_t k = i + 2; k + 1 < n; ++k) {
                if (s[k] == '*' && s[k + 1] == '/') {
                    end = s + k;
                    break;
                }
            }
            if (!end) {
                *why = "unterminated comment";
                return false;
            }
            i = static_cast<size_t>(end - s) + 2;
        } else if (c == '#') {
            while (i < n && s[i] != '\n') ++i;
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            const size_t b = i;
            while (i < n && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '_')) ++i;
            out->push_back(Tok{std::string(s + b, i - b), true, false});
        } else if (std::isdigit(static_cast<unsigned char>(c)) || (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
            // A number runs over letters, digits and dots, so '1.0f' and '0x10' are single tokens,
            // while a sign ends it, so '1e-5' splits at the '-'.
            const size_t b = i;
            while (i < n && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '.')) ++i;
            out->push_back(Tok{std::string(s + b, i - b), false, true});
        } else if (c == '"') {
            // The token keeps only the text between the quotes; a line break before the closing
            // quote fails.
            const size_t b = ++i;
            while (i < n && s[i] != '"' && s[i] != '\n') ++i;
            if (i >= n || s[i] != '"') {
                *why = "unterminated string";
                return false;
            }
            out->push_back(Tok{std::string(s + b, i - b), false, false});
            ++i;
        } else if (c == '\0') {
            // NUL bytes are skipped like white space.
            ++i;
        } else {
            out->push_back(Tok{std::string(1, c), false, false});
            ++i;
        }
    }
    return true;
}

// Only these spellings name parameter types: float and float1 both become a scalar, and matrix is
// the same as float4x4.
bool TypeOf(const std::string& t, ParamType* out) {
    static const std::map<std::string, ParamType> kTypes = {
        {"float", ParamType::Float},       {"float1", ParamType::Float},   {"float2", ParamType::Float2},
        {"float3", ParamType::Float3},     {"float4", ParamType::Float4},  {"float4x4", ParamType::Float4x4},
        {"matrix", ParamType::Float4x4},   {"int", ParamType::Int},        {"bool", ParamType::Bool},
        {"texture", ParamType::Texture},   {"string", ParamType::String}};
    auto it = kTypes.find(t);
    if (it == kTypes.end()) return false;
    *out = it->second;
    return true;
}

bool IsModifier(const std::string& t) {
    return t == "uniform" || t == "static" || t == "extern" || t == "shared" || t == "const" || t == "volatile";
}

class Parser {
  public:
    explicit Parser(const std::vector<Tok>& t) : t_(t) {}

    // Each top-level statement is classified by how it ends and by its first token. A ';' means a
    // parameter declaration. A '{' means a technique, a struct or otherwise a function whose body
    // is skipped.
    bool Parse(std::vector<Effect::Parameter>* params, std::string* technique,
               std::vector<std::pair<std::string, std::string>>* passes, std::vector<std::string>* functions) {
        while (i_ < t_.size()) {
            // One top-level statement: up to ';' or a '{' at this level.
            const size_t start = i_;
            while (i_ < t_.size() && t_[i_].text != ";" && t_[i_].text != "{") ++i_;
            if (i_ == t_.size()) return Fail("statement without an end");
            const std::string& first = t_[start].text;
            if (t_[i_].text == ";") {
                if (!Declaration(start, i_, params)) return false;
                ++i_;
                continue;
            }
            if (first == "technique" || first == "technique9") {
                if (!technique->empty()) {  // only the first technique counts
                    if (!SkipBlock()) return false;
                    continue;
                }
                // The '{' must be the third token, so the form is exactly 'technique Name {';
                // technique9 is read the same way.
                if (i_ != start + 2 || !t_[start + 1].ident) return Fail("technique without a name");
                *technique = t_[start + 1].text;
                if (!Technique(passes)) return false;
                continue;
            }
            if (first == "struct") {
                if (!SkipBlock()) return false;
                if (i_ < t_.size() && t_[i_].text == ";") ++i_;
                continue;
            }
            // A function: type name ( ... ) [: semantic] { body }
            for (size_t k = start; k + 1 < i_; ++k) {
                // The first identifier followed by '(' is taken as the function's name. In 'float4
                // MainVS(float4 p : POSITION) : POSITION {', 'float4' is followed by 'MainVS' and
                // 'MainVS' by '(', so MainVS is recorded. Create checks each pass's vertex shader
                // against these names.
                if (t_[k].ident && t_[k + 1].text == "(") {
                    functions->push_back(t_[k].text);
                    break;
                }
            }
            if (!SkipBlock()) return false;
        }
        return true;
    }

    const std::string& Reason() const { return reason_; }

  private:
    bool Fail(const std::string& why) {
        if (reason_.empty()) reason_ = why;
        return false;
    }

    // At a '{': moves past its matching '}'.
    bool SkipBlock() {
        // Depth counts from the '{' at i_, so nested blocks are skipped with it; running out of
        // tokens first fails.
        int depth = 0;
        for (; i_ < t_.size(); ++i_) {
            if (t_[i_].text == "{") ++depth;
            if (t_[i_].text == "}" && --depth == 0) {
                ++i_;
                return true;
            }
        }
        return Fail("unbalanced braces");
    }

    // b..e spans the statement without its ';'. After any modifiers the shape is: type name, then
    // optionally '[' N ']', then ':' semantic, then '=' and anything.
    bool Declaration(size_t b, size_t e, std::vector<Effect::Parameter>* params) {
        while (b < e && IsModifier(t_[b].text)) ++b;
        if (e - b < 2) return Fail("bad declaration");
        Effect::Parameter p;
        if (!TypeOf(t_[b].text, &p.type)) return Fail("unsupported parameter type '" + t_[b].text + "'");
        if (!t_[b + 1].ident) return Fail("parameter without a name");
        p.name = t_[b + 1].text;
        p.elements = 1;
        size_t k = b + 2;
        if (k < e && t_[k].text == "[") {
            // The size must be a number token. strtol stops at a suffix, so '4u' reads as 4, and
            // the range 1..1024 bounds the storage allocated below.
            if (k + 2 >= e || !t_[k + 1].number || t_[k + 2].text != "]") return Fail("bad array size of " + p.name);
            const long n = std::strtol(t_[k + 1].text.c_str(), nullptr, 10);
            if (n < 1 || n > 1024) return Fail("bad array size of " + p.name);
            p.elements = static_cast<uint32_t>(n);
            k += 3;
        }
        if (k < e && t_[k].text == ":") {
            if (k + 1 >= e || !t_[k + 1].ident) return Fail("bad semantic of " + p.name);
            p.semantic = t_[k + 1].text;
            k += 2;
        }
        // Tokens after '=' are accepted but not read: every parameter starts at zero whatever its
        // initializer.
        if (k < e && t_[k].text != "=") return Fail("unexpected text after " + p.name);
        // Names are unique, which lets lookups and Create's binding match by name alone.
        for (const Effect::Parameter& q : *params) {
            if (q.name == p.name) return Fail("parameter declared twice: " + p.name);
        }
        // Storage holds elements times the type's component count: ints for int and bool, floats
        // for the other numeric types, and none for textures and strings, whose values live in
        // `texture` and `text`.
        const size_t n = size_t{p.elements} * static_cast<size_t>(ParamComponents(p.type));
        if (p.type == ParamType::Int || p.type == ParamType::Bool) {
            p.ints.assign(n, 0);
        } else if (p.type != ParamType::Texture && p.type != ParamType::String) {
            p.floats.assign(n, 0.0f);
        }
        params->push_back(std::move(p));
        return true;
    }

    // At the technique's '{'.
    bool Technique(std::vector<std::pair<std::string, std::string>>* passes) {
        ++i_;
        while (i_ < t_.size() && t_[i_].text != "}") {
            if (t_[i_].text != "pass") return Fail("expected a pass");
            ++i_;
            if (i_ < t_.size() && t_[i_].ident) ++i_;
            if (i_ >= t_.size() || t_[i_].text != "{") return Fail("expected '{' after pass");
            ++i_;
            std::string vs, ps;
            while (i_ < t_.size() && t_[i_].text != "}") {
                const size_t b = i_;
                while (i_ < t_.size() && t_[i_].text != ";" && t_[i_].text != "}") ++i_;
                if (i_ >= t_.size() || t_[i_].text != ";") return Fail("pass state without ';'");
                // State = compile profile Function ( ) ;   or   State = NULL ;
                if (i_ - b < 3 || t_[b + 1].text != "=") return Fail("bad pass state");
                const std::string& state = t_[b].text;
                std::string target;
                // In 'VertexShader = compile vs_2_0 MainVS();' the function is the fifth token. A
                // bare name is also taken as the target, and NULL leaves it empty.
                if (t_[b + 2].text == "compile") {
                    if (i_ - b < 5 || !t_[b + 4].ident) return Fail("bad compile statement");
                    target = t_[b + 4].text;
                } else if (t_[b + 2].text != "NULL" && t_[b + 2].text != "null") {
                    target = t_[b + 2].text;
                }
                if (state == "VertexShader") {
                    vs = target;
                } else if (state == "PixelShader") {
                    ps = target;
                }
                ++i_;
            }
            if (i_ >= t_.size()) return Fail("pass not closed");
            ++i_;
            // Any pixel shader fails the effect, because passes run only CPU vertex programs;
            // 'PixelShader = NULL;' is allowed.
            if (!ps.empty()) return Fail("pixel shaders are not supported (" + ps + ")");
            if (vs.empty()) return Fail("pass without a vertex shader");
            passes->emplace_back(vs, ps);
        }
        if (i_ >= t_.size()) return Fail("technique not closed");
        ++i_;
        return true;
    }

    const std::vector<Tok>& t_;
    size_t i_ = 0;
    std::string reason_;
};

}  // namespace

gpu::Result Effect::Create(gpu::Device* device, const void* source, size_t length, std::unique_ptr<Effect>* out,
                           std::string* errors) {
    // `why` refers to the caller's string when one is given, so each failure below writes its
    // reason where the caller sees it.
    std::string local;
    std::string& why = errors ? *errors : local;
    why.clear();
    if (!out) return gpu::kErrInvalidCall;
    // `out` is emptied first, so it stays empty on every later failure.
    out->reset();
    if (!device || !source || length == 0) {
        why = "no device or no source";
        return gpu::kErrInvalidCall;
    }
    if (length > kMaxEffectSource) {
        why = "source too long";
        return gpu::kErrInvalidCall;
    }
    std::vector<Tok> toks;
    if (!Tokenize(static_cast<const char*>(source), length, &toks, &why)) return gpu::kErrFail;
    std::unique_ptr<Effect> e(new Effect());
    e->device_ = device;
    std::vector<std::pair<std::string, std::string>> passes;
    std::vector<std::string> functions;
    Parser parser(toks);
    if (!parser.Parse(&e->params_, &e->technique_, &passes, &functions)) {
        why = parser.Reason();
        return gpu::kErrFail;
    }
    if (e->technique_.empty() || passes.empty()) {
        why = "no technique with a pass";
        return gpu::kErrFail;
    }
    for (const auto& [vs, ps] : passes) {
        auto prog = std::make_unique<Program>();
        // The named function must be defined in the source and must also be a vertex program the
        // platform knows. ParseVertexProgramName turns the name into the features that select the
        // program's behaviour.
        if (std::find(functions.begin(), functions.end(), vs) == functions.end()) {
            why = "vertex shader function not defined: " + vs;
            return gpu::kErrFail;
        }
        if (!ParseVertexProgramName(vs, &prog->features)) {
            why = "no vertex program for " + vs;
            return gpu::kErrFail;
        }
        for (const ProgramParameter& need : VertexProgramParameters(prog->features)) {
            const Parameter* have = nullptr;
            for (const Parameter& p : e->params_) {
                if (p.name == need.name) have = &p;
            }
            // A declared parameter matches when its type equals the program's and it has at least
            // as many elements; a larger array is accepted.
            if (!have || have->type != need.type || have->elements < need.elements) {
                why = std::string(vs) + " needs parameter " + need.name;
                return gpu::kErrFail;
            }
            // The pointer goes into the Parameter's own vector. params_ is complete by now and the
            // setters write in place without resizing, so the pointer stays valid for the Effect's
            // life and the program reads the latest values at draw time.
            const void* storage = have->ints.empty() ? static_cast<const void*>(have->floats.data())
                                                     : static_cast<const void*>(have->ints.data());
            BindProgramValue(need.name, storage, have->elements, &prog->values);
        }
        e->passes_.push_back(std::move(prog));
    }
    *out = std::move(e);
    return gpu::kOk;
}

// Unbinds the program from the device if a Begin is still open, so the device is not left pointing
// at a Program destroyed with passes_.
Effect::~Effect() {
    if (inPass_ || begun_) End();
}

// A handle is the parameter's index plus one, so 0 stays free to mean not found. Names compare
// case-sensitively.
Effect::Handle Effect::GetParameterByName(const char* name) const {
    if (!name) return 0;
    for (size_t i = 0; i < params_.size(); ++i) {
        if (params_[i].name == name) return static_cast<Handle>(i + 1);
    }
    return 0;
}

Effect::Handle Effect::GetParameterBySemantic(const char* semantic) const {
    if (!semantic) return 0;
    for (size_t i = 0; i < params_.size(); ++i) {
        const std::string& s = params_[i].semantic;
        // Semantics compare case-insensitively: 'world' finds a parameter declared with ': WORLD'.
        // The first match in declaration order wins.
        if (s.size() == std::strlen(semantic) &&
            std::equal(s.begin(), s.end(), semantic, [](char a, char b) {
                return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
            })) {
            return static_cast<Handle>(i + 1);
        }
    }
    return 0;
}

const Effect::Parameter* Effect::GetParameter(Handle h) const {
    return (h == 0 || h > params_.size()) ? nullptr : &params_[h - 1];
}

// Numeric setters may reach only numeric parameters, and the others only textures or strings. A
// mismatch returns null, which each setter turns into kErrInvalidCall.
Effect::Parameter* Effect::Writable(Handle h, bool numeric) {
    if (h == 0 || h > params_.size()) return nullptr;
    Parameter& p = params_[h - 1];
    const bool isNumber = p.type != ParamType::Texture && p.type != ParamType::String;
    return isNumber == numeric ? &p : nullptr;
}

namespace {

// Writes `count` numbers into the parameter's storage, converting to its kind.
void Store(Effect::Parameter* p, const float* f, uint32_t count) {
    // Writing always starts at element 0 and stops at the storage's end. A longer input is cut
    // short, and a shorter one leaves the rest unchanged.
    if (!p->ints.empty()) {
        const size_t n = std::min<size_t>(count, p->ints.size());
        for (size_t i = 0; i < n; ++i) {
            // Bool stores 1 for any non-zero value. Int truncates toward zero, so 2.7 becomes 2
            // and -2.7 becomes -2.
            p->ints[i] = p->type == ParamType::Bool ? (f[i] != 0.0f ? 1 : 0) : static_cast<int32_t>(f[i]);
        }
    } else {
        const size_t n = std::min<size_t>(count, p->floats.size());
        std::copy(f, f + n, p->floats.begin());
    }
}

}  // namespace

gpu::Result Effect::SetBool(Handle h, bool v) { return SetFloat(h, v ? 1.0f : 0.0f); }

gpu::Result Effect::SetBoolArray(Handle h, const bool* v, uint32_t count) {
    Parameter* p = Writable(h, true);
    if (!p || !v) return gpu::kErrInvalidCall;
    std::vector<float> f(v, v + count);
    Store(p, f.data(), count);
    return gpu::kOk;
}

gpu::Result Effect::SetFloat(Handle h, float v) { return SetFloatArray(h, &v, 1); }

gpu::Result Effect::SetFloatArray(Handle h, const float* v, uint32_t count) {
    Parameter* p = Writable(h, true);
    if (!p || !v) return gpu::kErrInvalidCall;
    Store(p, v, count);
    return gpu::kOk;
}

gpu::Result Effect::SetInt(Handle h, int32_t v) { return SetIntArray(h, &v, 1); }

gpu::Result Effect::SetIntArray(Handle h, const int32_t* v, uint32_t count) {
    Parameter* p = Writable(h, true);
    if (!p || !v) return gpu::kErrInvalidCall;
    std::vector<float> f(v, v + count);
    Store(p, f.data(), count);
    return gpu::kOk;
}

gpu::Result Effect::SetMatrix(Handle h, const Matrix* m) { return SetMatrixArray(h, m, 1); }

gpu::Result Effect::SetMatrixArray(Handle h, const Matrix* m, uint32_t count) {
    Parameter* p = Writable(h, true);
    // Only a float4x4 parameter takes matrices; each matrix supplies 16 floats in row order from
    // m[0][0].
    if (!p || !m || p->type != ParamType::Float4x4) return gpu::kErrInvalidCall;
    Store(p, &m[0].m[0][0], count * 16);
    return gpu::kOk;
}

gpu::Result Effect::SetMatrixTranspose(Handle h, const Matrix* m) { return SetMatrixTransposeArray(h, m, 1); }

gpu::Result Effect::SetMatrixTransposeArray(Handle h, const Matrix* m, uint32_t count) {
    if (!m) return gpu::kErrInvalidCall;
    std::vector<Matrix> t(count);
    for (uint32_t i = 0; i < count; ++i) MatrixTranspose(&t[i], &m[i]);
    return SetMatrixArray(h, t.data(), count);
}

gpu::Result Effect::SetString(Handle h, const char* s) {
    Parameter* p = Writable(h, false);
    if (!p || !s || p->type != ParamType::String) return gpu::kErrInvalidCall;
    p->text = s;
    return gpu::kOk;
}

gpu::Result Effect::SetTexture(Handle h, gpu::DeviceTexture* texture) {
    Parameter* p = Writable(h, false);
    if (!p || p->type != ParamType::Texture) return gpu::kErrInvalidCall;
    p->texture = texture;
    return gpu::kOk;
}

gpu::Result Effect::SetVector(Handle h, const Vector4* v) { return SetVectorArray(h, v, 1); }

gpu::Result Effect::SetVectorArray(Handle h, const Vector4* v, uint32_t count) {
    Parameter* p = Writable(h, true);
    if (!p || !v || p->type == ParamType::Float4x4) return gpu::kErrInvalidCall;
    // Each vector fills one element of the parameter, as many of its components as the type has.
    const int comps = ParamComponents(p->type);
    std::vector<float> f;
    f.reserve(size_t{count} * static_cast<size_t>(comps));
    for (uint32_t i = 0; i < count; ++i) {
        const float c[4] = {v[i].x, v[i].y, v[i].z, v[i].w};
        // For a type of two components, the vectors (1,2,3,4) and (5,6,7,8) store 1, 2, 5, 6.
        f.insert(f.end(), c, c + std::min(comps, 4));
    }
    Store(p, f.data(), static_cast<uint32_t>(f.size()));
    return gpu::kOk;
}

gpu::Result Effect::Begin(uint32_t* passes, uint32_t /*flags*/) {
    if (begun_) return gpu::kErrInvalidCall;
    begun_ = true;
    if (passes) *passes = PassCount();
    return gpu::kOk;
}

gpu::Result Effect::BeginPass(uint32_t pass) {
    // Needs an open Begin and no open pass. The device receives a pointer to the Program owned by
    // passes_, which End or the destructor clears.
    if (!begun_ || inPass_ || pass >= passes_.size()) return gpu::kErrInvalidCall;
    inPass_ = true;
    device_->SetVertexShader(passes_[pass].get());
    device_->SetPixelShader(nullptr);
    return gpu::kOk;
}

gpu::Result Effect::EndPass() {
    if (!inPass_) return gpu::kErrInvalidCall;
    inPass_ = false;
    return gpu::kOk;
}

gpu::Result Effect::End() {
    if (!begun_) return gpu::kErrInvalidCall;
    // End also closes a pass left open, so EndPass is not required before it.
    inPass_ = false;
    begun_ = false;
    device_->SetVertexShader(nullptr);
    device_->SetPixelShader(nullptr);
    return gpu::kOk;
}

// Succeeds only inside a pass. Nothing is uploaded, because the program reads the parameters'
// storage whenever the device draws.
gpu::Result Effect::CommitChanges() { return inPass_ ? gpu::kOk : gpu::kErrInvalidCall; }

gpu::Result Effect::OnLostDevice() {
    // Only counted: nothing is released here, and OnResetDevice likewise recreates nothing.
    ++lost_;
    return gpu::kOk;
}

gpu::Result Effect::OnResetDevice() {
    ++reset_;
    return gpu::kOk;
}

}  // namespace plat::d3dx
