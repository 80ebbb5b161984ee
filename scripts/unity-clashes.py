#!/usr/bin/env python3
"""Names that two files of one unity batch both give internal linkage, and macros one file leaves behind.

The libraries are compiled in batches (NURIHA_UNITY, cmake/NurihaTargets.cmake): CMake writes one
source per batch that includes its files one after another, so the files of a batch share one
anonymous namespace, one set of file-static names and the macros the earlier files define. Two
files that both define a helper `Quad` in an anonymous namespace then fail to compile together - or,
worse, compile: a call in one file can pick the other file's overload when it fits the arguments
better. This reads the batches CMake wrote into a build folder and reports, for each batch:

- a name defined with internal linkage (in an anonymous namespace, `static`, or a namespace-scope
  `const`/`constexpr` variable) in more than one of its files;
- a macro a file defines and does not undefine, when a later file of the batch uses that name.

    scripts/unity-clashes.py BUILD_FOLDER

Prints one line per clash and exits 1 when there is one. The test `unity_batches` runs it on the
build folder. Mend a clash by renaming one file's helper, or by compiling that file alone
(SKIP_UNITY_BUILD_INCLUSION, with the reason beside it).
"""
import glob
import os
import re
import sys

IDENT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
TOKEN = re.compile(r"[A-Za-z_][A-Za-z0-9_]*|::|->|[0-9][0-9A-Za-z_.']*|\S")
KEYWORDS = {
    "const", "constexpr", "static", "inline", "extern", "thread_local", "volatile", "mutable",
    "unsigned", "signed", "int", "long", "short", "char", "bool", "float", "double", "void", "auto",
    "typename", "struct", "class", "enum", "union", "template", "operator", "noexcept", "final",
    "override", "decltype", "sizeof", "alignas", "consteval", "constinit", "friend", "virtual",
    "explicit", "return", "using", "namespace", "typedef", "requires",
}


def strip_source(text):
    """The text without comments, string and character literals; preprocessor lines apart."""
    out = []
    directives = []
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c in " \t":
            out.append(c)
            i += 1
            continue
        if line_start and c == "#":
            j = i
            while True:
                k = text.find("\n", j)
                if k < 0:
                    k = n
                if k > 0 and text[k - 1] == "\\":
                    j = k + 1
                    continue
                break
            directives.append(text[i:k])
            out.append("\n" * text.count("\n", i, k))
            i = k
            continue
        line_start = c == "\n"
        if text.startswith("//", i):
            k = text.find("\n", i)
            i = n if k < 0 else k
            continue
        if text.startswith("/*", i):
            k = text.find("*/", i + 2)
            k = n if k < 0 else k + 2
            out.append("\n" * text.count("\n", i, k))
            i = k
            continue
        m = re.match(r'(?:u8|u|U|L)?R"([^(\s]*)\(', text[i:i + 40])
        if m and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            end = text.find(")" + m.group(1) + '"', i + m.end())
            end = n if end < 0 else end + len(m.group(1)) + 2
            out.append('""' + "\n" * text.count("\n", i, end))
            i = end
            continue
        if c in "\"'":
            # A digit separator (1'000) is no character literal.
            if c == "'" and i > 0 and text[i - 1].isalnum() and i + 1 < n and text[i + 1].isalnum():
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
            continue
        out.append(c)
        i += 1
    return "".join(out), directives


def skip_angles(tokens, i):
    """The index after the template argument list opening at tokens[i] ('<')."""
    depth = 0
    while i < len(tokens):
        t = tokens[i]
        if t == "<":
            depth += 1
        elif t == ">":
            depth -= 1
            if depth == 0:
                return i + 1
        elif t in ("(", "{", ";"):
            return i
        i += 1
    return i


def declared_name(statement, internal_scope):
    """The name a namespace-scope declaration defines with internal linkage, or None."""
    toks = list(statement)
    while toks and toks[0] == "template":
        toks = toks[skip_angles(toks, 1):]
    if not toks or toks[0] in ("using", "typedef", "friend", "static_assert", "extern"):
        if toks[:1] == ["using"] and len(toks) > 2 and toks[2] == "=" and internal_scope:
            return [toks[1]]
        return None
    is_static = "static" in toks
    if toks[0] in ("struct", "class", "union", "enum"):
        rest = toks[1:]
        if rest[:1] in (["class"], ["struct"]):
            rest = rest[1:]
        if rest and IDENT.fullmatch(rest[0]) and len(rest) > 1 and rest[1] in ("{", ":", "final"):
            return [rest[0]] if internal_scope else None
        if not rest or rest[0] == "{":
            return None
        # "struct X {...} x;" and the like: fall through to the declarator.
    depth = 0
    name = None
    prev = None
    for t in toks:
        if t in "([{" and depth == 0:
            if prev and IDENT.fullmatch(prev) and prev not in KEYWORDS:
                name = prev
            break
        if t == "=" and depth == 0:
            if prev and IDENT.fullmatch(prev) and prev not in KEYWORDS:
                name = prev
            break
        if t == "<":
            depth += 1
        elif t == ">":
            depth = max(0, depth - 1)
        if prev == "operator":
            return None
        prev = t
    else:
        if prev and IDENT.fullmatch(prev) and prev not in KEYWORDS:
            name = prev
    if name is None:
        return None
    if internal_scope or is_static:
        return [name] + more_declarators(toks, name)
    # A namespace-scope const or constexpr variable (not a function) has internal linkage too.
    if ("const" in toks or "constexpr" in toks) and "inline" not in toks:
        after = toks[toks.index(name) + 1:] if name in toks else []
        if after[:1] != ["("]:
            return [name] + more_declarators(toks, name)
    return None


def more_declarators(toks, first):
    """The names after the first of a declaration of several ("int a = 1, b = 2;"): one per comma
    outside brackets; none for a function's parameters."""
    if first not in toks:
        return []
    at = toks.index(first) + 1
    if toks[at:at + 1] == ["("]:
        return []
    names = []
    depth = 0
    expect = False
    for t in toks[at:]:
        if t in "([{<":
            depth += 1
        elif t in ")]}>":
            depth = max(0, depth - 1)
        elif t == "," and depth == 0:
            expect = True
        elif expect and IDENT.fullmatch(t) and t not in KEYWORDS:
            names.append(t)
            expect = False
    return names


def top_level_assign(head):
    """Whether a declaration head assigns outside its parentheses (an initialiser, not a default
    argument)."""
    depth = 0
    for t in head:
        if t in "([{":
            depth += 1
        elif t in ")]}":
            depth -= 1
        elif t == "=" and depth == 0:
            return True
    return False


def scoped(stack, name):
    """The name with the named namespaces around it (anonymous ones left out): helpers of one name
    in two different namespaces do not meet."""
    path = []
    for kind, head in stack:
        if kind == "ns" and head and head[0] == "namespace":
            path.append("".join(head[1:]))
    return "::".join(path + [name])


def internal_names(path):
    """{name} of the file's namespace-scope definitions with internal linkage; macros it leaves."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text, directives = strip_source(f.read())
    tokens = TOKEN.findall(text)
    names = set()
    # Scopes: 'ns' (named), 'anon' (anonymous namespace), 'other' (class, function, initialiser).
    stack = []
    statement = []
    i = 0
    while i < len(tokens):
        t = tokens[i]
        at_namespace_scope = all(s[0] != "other" for s in stack)
        if t == "{":
            kind = "other"
            if at_namespace_scope:
                if statement and statement[0] == "namespace":
                    kind = "anon" if len(statement) == 1 else "ns"
                elif statement and statement[0] == "extern" and len(statement) <= 2:
                    kind = "ns"
            if kind == "other" and at_namespace_scope and statement:
                for name in declared_name(statement, "anon" in [s[0] for s in stack]) or []:
                    names.add(scoped(stack, name))
                # A definition with a body: what follows its closing brace is a new statement,
                # unless it continues the declaration (struct X {...} x; or an initialiser).
            stack.append((kind, list(statement) if kind != "anon" else None))
            if kind != "other":
                statement = []
            else:
                statement.append("{")
            i += 1
            continue
        if t == "}":
            if stack:
                kind, opened_by = stack.pop()
                if kind != "other":
                    statement = []
                elif all(s[0] != "other" for s in stack):
                    # Back at namespace scope: a function body or a type's body ended. A function
                    # definition ends here; a type or an initialiser runs on to its ';'.
                    head = opened_by or []
                    is_function = bool(head) and ")" in head and not top_level_assign(head) \
                        and head[0] not in ("struct", "class", "union", "enum")
                    statement = [] if is_function else statement + ["}"]
            i += 1
            continue
        if stack and stack[-1][0] == "other":
            i += 1
            continue
        if t == ";":
            if statement:
                if not (statement[0] in ("struct", "class", "union", "enum") and len(statement) == 2):
                    for name in declared_name(statement, "anon" in [s[0] for s in stack]) or []:
                        names.add(scoped(stack, name))
            statement = []
            i += 1
            continue
        statement.append(t)
        i += 1
    defined, undefined = [], set()
    for d in directives:
        m = re.match(r"#\s*define\s+([A-Za-z_][A-Za-z0-9_]*)", d)
        if m:
            defined.append(m.group(1))
        m = re.match(r"#\s*undef\s+([A-Za-z_][A-Za-z0-9_]*)", d)
        if m:
            undefined.add(m.group(1))
    left = {m for m in defined if m not in undefined}
    return names, left, set(IDENT.findall(text))


def batches(build):
    # The batches the build compiles: a folder keeps the batch sources of an earlier configuration.
    # (Ninja's build file names them; another generator's folder is read whole.)
    ninja = os.path.join(build, "build.ninja")
    current = None
    if os.path.exists(ninja):
        with open(ninja) as f:
            found = re.findall(r"(\S+/Unity/unity_\d+_cxx\.cxx)(?=\s|$)", f.read())
        current = {os.path.normpath(os.path.join(os.path.abspath(build), p)) for p in found}
    pattern = os.path.join(build, "**", "Unity", "unity_*_cxx.cxx")
    for unity in sorted(glob.glob(pattern, recursive=True)):
        if current is not None and os.path.normpath(os.path.abspath(unity)) not in current:
            continue
        with open(unity) as f:
            files = re.findall(r'#include "([^"]+)"', f.read())
        yield unity, files


# GoogleTest's macros, which the reader takes for a function each file defines, and its printer hook,
# which files overload for their own types.
TEST_MACROS = {"PrintTo", "TEST", "TEST_F", "TEST_P", "TYPED_TEST", "TYPED_TEST_P", "INSTANTIATE_TEST_SUITE_P",
               "TYPED_TEST_SUITE", "REGISTER_TYPED_TEST_SUITE_P", "INSTANTIATE_TYPED_TEST_SUITE_P"}


def test_groups(build):
    """For each test program's batch folder, the groups each of its files belongs to (the program's
    .groups file beside it: tests/CMakeLists.txt). Files of one group were written to be compiled
    together and may share helpers."""
    found = {}
    for listing in glob.glob(os.path.join(build, "tests", "*.groups")):
        program = os.path.basename(listing)[:-len(".groups")]
        groups = {}
        group = None
        with open(listing) as f:
            for line in f:
                fields = line.rstrip("\n").split("\t")
                if fields[0] == "group":
                    group = fields[1]
                elif fields[0] == "source" and group:
                    groups.setdefault(os.path.normpath(fields[1]), set()).add(group)
        found[program] = groups
    return found


ALIAS = re.compile(r"^\s*namespace\s+([A-Za-z_][A-Za-z0-9_]*)\s*=", re.M)
_aliases = {}


def aliases(path):
    if path not in _aliases:
        with open(path, errors="replace") as f:
            _aliases[path] = set(ALIAS.findall(f.read()))
    return _aliases[path]


def program_of(rel):
    # tests/CMakeFiles/<program>.dir/Unity/unity_N_cxx.cxx
    parts = rel.split(os.sep)
    return parts[2][:-len(".dir")] if len(parts) > 2 and parts[2].endswith(".dir") else None


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[0])
        print("usage: unity-clashes.py BUILD_FOLDER")
        return 2
    build = sys.argv[1]
    root = os.path.abspath(build)
    clashes = 0
    seen = 0
    cache = {}
    programs = test_groups(build)
    for unity, files in batches(build):
        rel = os.path.relpath(unity, root)
        if rel.startswith("bench" + os.sep):
            continue
        # A test program's batches hold whole groups: only files of different groups are checked
        # against each other.
        groups = None
        if rel.startswith("tests" + os.sep):
            groups = programs.get(program_of(rel))
            if groups is None:
                continue

        def apart(a, b):
            if groups is None:
                return True
            return not (groups.get(os.path.normpath(a), set()) & groups.get(os.path.normpath(b), set()))

        seen += 1
        owner = {}
        for path in files:
            if path not in cache:
                cache[path] = internal_names(path)
            names, left, used = cache[path]
            for name in sorted(names):
                if groups is not None and name.split("::")[-1] in TEST_MACROS:
                    continue
                # The same namespace alias in two files is one declaration made twice.
                if name in aliases(path):
                    continue
                for other in owner.get(name, []):
                    if other != path and apart(other, path):
                        clashes += 1
                        print(f"{rel}: '{name}' in both {other} and {path}")
                        break
                owner.setdefault(name, []).append(path)
        for k, path in enumerate(files):
            for macro in sorted(cache[path][1]):
                later = [p for p in files[k + 1:] if macro in cache[p][2] and apart(path, p)]
                if later:
                    clashes += 1
                    print(f"{rel}: macro {macro} of {path} reaches {later[0]}")
    if seen == 0:
        print(f"no batches in {build} (configured with NURIHA_UNITY=OFF?)")
    return 1 if clashes else 0


if __name__ == "__main__":
    sys.exit(main())
