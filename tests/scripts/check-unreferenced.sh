#!/usr/bin/env bash
# The check of unreferenced functions on objects compiled here from small trees: the objects of
# the files under src/ are the program (a static library that build.ninja links into
# Gleisbuch), those under tests/ are not. A function that nothing in the program calls fails
# and is named with its file and line, also when a test calls it; a call from another object of
# the program, from its own file, through the vtable of a class that the program makes or a
# table of pointers counts as a use, the vtable of a class that only a test makes does not; so
# do an inline function's and a template's uses, which leave no symbol; the allow-list keeps a
# named function, wants a reason and only notes a stale name; objects that are not position
# independent are refused.
set -uo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-unreferenced"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fails=0

# tree EXIT WANTED ALLOW FILE CODE [FILE CODE ...]: writes each FILE (under src/ for the
# program, under tests/ for a test) and compiles each source file into an object of its own;
# the check exits EXIT and prints WANTED (a regular expression, empty for none) on stderr.
# ALLOW is the allow-list's text. With $unwanted set, no message may match it either. With
# $zwilling set, the program's objects are compiled in a copy of the tree, from relative paths,
# as a shared compiler cache hands them over from another checkout.
tree() {
    local want="$1" wanted="$2" allow="$3" dir sep="" obj programm="" ort
    local -a sources=()
    shift 3
    dir="$(mktemp -d "$tmp/tree.XXXXXX")"
    mkdir -p "$dir/build/obj"
    printf '%s' "$allow" >"$dir/allow"
    while (($#)); do
        mkdir -p "$(dirname "$dir/$1")"
        printf '%s\n' "$2" >"$dir/$1"
        [[ "$1" != *.h ]] && sources+=("$1")
        shift 2
    done
    if [[ -n "${zwilling:-}" ]]; then
        mkdir -p "$dir/zwilling/build"
        cp -r "$dir/src" "$dir/zwilling/"
    fi
    {
        echo "["
        for source in "${sources[@]}"; do
            obj="obj/${source//\//_}.o"
            ort="$dir/build"
            [[ -n "${zwilling:-}" && "$source" == src/* ]] && ort="$dir/zwilling/build"
            (cd "$ort" && "${CXX:-c++}" ${flags--fPIC} -O2 -g1 -I.. -x c++ -c "../$source" \
                -o "$dir/build/$obj") || fails=1
            [[ "$source" == src/* ]] && programm+=" $obj"
            printf '%s{\n  "directory": "%s",\n  "command": "c++ %s -o %s -c %s",\n' \
                "$sep" "$dir/build" "${flags--fPIC}" "$obj" "$dir/$source"
            printf '  "file": "%s"\n}' "$dir/$source"
            sep=$',\n'
        done
        printf '\n]\n'
    } >"$dir/build/compile_commands.json"
    printf 'rule leer\n  command = true\nbuild libgb.a: leer%s\nbuild %s: leer | libgb.a\n' \
        "$programm" "${ziel-Gleisbuch}" >"$dir/build/build.ninja"
    "$check" "$dir/build" "$dir/src" "$dir/allow" 2>"$dir.err"
    local got=$?
    letzter="$dir"
    if [[ "$got" != "$want" ]]; then
        echo "FAIL: ${wanted:-tree}: exit $got, expected $want" >&2
        cat "$dir.err" >&2
        fails=1
    elif [[ -n "$wanted" ]] && ! grep -Eq "$wanted" "$dir.err"; then
        echo "FAIL: no message matches $wanted" >&2
        cat "$dir.err" >&2
        fails=1
    elif [[ -z "$wanted" && "$want" == 0 ]] && grep -q "referenced by nothing" "$dir.err"; then
        echo "FAIL: a used function was listed" >&2
        cat "$dir.err" >&2
        fails=1
    elif [[ -n "${unwanted:-}" ]] && grep -Eq "$unwanted" "$dir.err"; then
        echo "FAIL: a message matches $unwanted" >&2
        cat "$dir.err" >&2
        fails=1
    fi
}

tot='int tot(int x)
{
    return x * 3 + 1;
}'
ruft='int tot(int); int ruft() { return tot(2); }'
nie='nothing in the program'

# Nothing calls it: named with its file and line.
tree 1 "^check-unreferenced: core/A\.cpp:1: tot\(int\) is referenced by $nie" '' \
    src/core/A.cpp "$tot"
# Only a test calls it: the program does not, so it is named all the same.
tree 1 "core/A\.cpp:1: tot\(int\) is referenced by $nie" '' \
    src/core/A.cpp "$tot" tests/A_test.cpp "$ruft"
# Another object of the program calls it, or a file of its own (the callers' callers lead to
# the program's main). An object of the library that nothing calls uses it all the same,
# whether or not a linker would take that object: only the caller is named.
haupt='int ruft(); int main() { return ruft(); }'
tree 0 '' '' src/core/A.cpp "$tot" src/gui/B.cpp "$ruft" src/main.cpp "$haupt"
tree 0 '' '' src/core/A.cpp "$tot
$ruft" src/main.cpp "$haupt"
unwanted='tot\(int\)' tree 1 'ruft\(\) is referenced' '' src/core/A.cpp "$tot" \
    src/gui/B.cpp "$ruft"
# A constructor used where the program makes the object, a virtual function through the
# vtable of a class that the program makes, a function through a table of pointers; a
# constructor only a test uses is named.
klasse='struct K { K(int x); int w; };'
tree 0 '' '' src/core/A.cpp "$klasse K::K(int x) : w(x) {}" \
    src/gui/B.cpp "$klasse int mach() { K k(4); return k.w; }" \
    src/main.cpp 'int mach(); int main() { return mach(); }'
tree 1 'K::K\(int\) is referenced' '' src/core/A.cpp "$klasse K::K(int x) : w(x) {}" \
    tests/B.cpp "$klasse int mach() { K k(4); return k.w; }"
basis='struct B
{
    virtual ~B();
    virtual int f() const;
    virtual int g() const;
};'
basisdef='#include "src/core/B.h"
B::~B() {}
int B::f() const { return 1; }
int B::g() const { return 3; }'
macht="$basisdef
struct D : B { int f() const override; };
int D::f() const { return 2; }
B *neu(int k) { return k ? new D : new B; }"
tree 0 '' '' src/core/B.h "$basis" src/core/A.cpp "$macht" src/gui/C.cpp '#include "src/core/B.h"
B *neu(int);
int main(int argc, char **) { B *b = neu(argc); int r = b->f(); delete b; return r; }'
# Through a virtual base (a VTT, construction vtables, thunks) and for an object that the
# start-up makes.
tree 0 '' '' src/core/B.h "$basis" src/core/A.cpp "$basisdef
"'struct W : virtual B { W(); int f() const override; };
W::W() {}
int W::f() const { return 2; }
struct X : W { int g() const override; };
int X::g() const { return 4; }
B *neu() { return new X; }' src/core/S.cpp '#include "src/core/B.h"
namespace {
struct Z : B { int f() const override { return 6; } };
}
struct Y : B { int f() const override; };
int Y::f() const { return 5; }
Y y;
Z z;
B &fest(int k) { if (k) return y; return z; }' src/gui/C.cpp '#include "src/core/B.h"
B *neu(); B &fest(int);
int main(int argc, char **)
{
    B *b = neu();
    int r = b->f() + b->g() + fest(argc).f();
    delete b;
    return r;
}'
# A class that only a test makes: its vtable in the program names its virtual functions, its
# destructor puts the vtable back, and neither is a use. Named with them: an inline virtual
# function, whose code is where the vtable is, and the destructor. The base's function that it
# inherits is used all the same, through the vtables of the classes that the program makes.
nurtest='#include "src/core/B.h"
struct K : B
{
    explicit K(int x);
    ~K() override;
    int f() const override;
    virtual int i() const { return w * 5; }
    int w;
};'
unwanted='B::(f|g|~B)|D::f' tree 1 \
    "core/K\.h:7: K::i\(\) const is referenced by $nie" '' src/core/B.h "$basis" \
    src/core/K.h "$nurtest" src/core/A.cpp "$macht" src/core/K.cpp '#include "src/core/K.h"
K::K(int x) : w(x) {}
K::~K() {}
int K::f() const { return w; }' src/gui/C.cpp '#include "src/core/B.h"
B *neu(int);
int main(int argc, char **) { B *b = neu(argc); int r = b->g(); delete b; return r; }' \
    tests/K_test.cpp '#include "src/core/K.h"
int test(const K &k) { const B &b = k; return b.f() + k.i(); }'
for wer in 'K::f\(\) const' 'K::~K\(\)' 'K::K\(int\)'; do
    grep -Eq "core/K\.cpp:[0-9]+: $wer is referenced by $nie" "$letzter.err" \
        || { echo "FAIL: $wer is not named" >&2; cat "$letzter.err" >&2; fails=1; }
done
tree 0 '' '' src/core/A.cpp "$tot
extern int (*const tabelle[])(int);
int (*const tabelle[])(int) = {tot};"

# An inline function of a header leaves no symbol where it is inlined: the program's use
# counts, a test's alone does not, and the header's line is named.
kopf='struct H
{
    int w;
    int Doppelt() const { return w * 2; }
};'
nutzt='#include "src/core/H.h"
int main() { H h {4}; return h.Doppelt() + 1; }'
tree 0 '' '' src/core/H.h "$kopf" src/gui/B.cpp "$nutzt"
tree 1 "core/H\.h:4: H::Doppelt\(\) const is referenced by $nie" '' src/core/H.h "$kopf" \
    src/main.cpp 'int main() { return 0; }' tests/B_test.cpp "$nutzt"
# The program's object compiled in another checkout, the test's here: the program's use is
# found all the same.
zwilling=1 tree 0 '' '' src/core/H.h "$kopf" src/gui/B.cpp "$nutzt" tests/B_test.cpp "$nutzt"
# A template: any instance the program makes is a use of it; one made by a test alone is not.
vorlage='template<class T> T mal3(T x) { return x * 3; }'
tree 0 '' '' src/core/V.h "$vorlage" \
    src/main.cpp '#include "src/core/V.h"
int main(int argc, char **) { return mal3(argc); }' \
    tests/B_test.cpp '#include "src/core/V.h"
double test(double x) { return mal3(x); }'
tree 1 "core/V\.h:1: .*mal3<double>\(double\) is referenced by $nie" '' src/core/V.h "$vorlage" \
    src/main.cpp 'int main() { return 0; }' \
    tests/B_test.cpp '#include "src/core/V.h"
double test(double x) { return mal3(x); }'
# A function of an anonymous namespace is used by its own object's code: only the dead global
# function that calls it is named (the compiler names one that nothing calls).
unwanted='helfer' tree 1 "tot2\(int\) is referenced by $nie" '' src/core/A.cpp 'namespace {
int helfer(int x) { return x * x + 7; }
}
int tot2(int x) { return helfer(x) + helfer(x + 1); }'
# What a macro defines at a line of ours is the macro's: not named.
tree 0 '' '' src/core/M.h '#define WERT(n) int n() const { return m_##n; }
struct M
{
    WERT(breite)
    int m_breite = 3;
};' src/main.cpp 'int main() { return 0; }' tests/B_test.cpp '#include "src/core/M.h"
int test() { return M().breite(); }'

# The allow-list: a named function stays, a seam that only a test calls too; a name needs a
# reason; a stale name is only noted; several names of one scope, a row going on below.
tree 0 '' 'tot -- kept for the test' src/core/A.cpp "$tot"
tree 0 '' 'tot -- the tests set it' src/core/A.cpp "$tot" tests/A_test.cpp "$ruft"
tree 0 '' '# a comment
K::* -- the whole class' src/core/A.cpp 'struct K { int f(); }; int K::f() { return 1; }'
tree 0 '' 'K::{f
    g} -- both' src/core/A.cpp 'struct K { int f(); int g(); };
int K::f() { return 1; }
int K::g() { return 2; }'
tree 1 'gives no reason' 'tot' src/core/A.cpp "$tot"
tree 0 'note: .*alt' "alt -- gone since" src/core/A.cpp "$tot" src/gui/B.cpp "$ruft" \
    src/main.cpp "$haupt"
# Other functions still fail beside an allowed one.
tree 1 'zwei\(\) is referenced' 'tot -- kept' src/core/A.cpp "$tot
int zwei() { return 2; }"
# Without -fPIC a call may be inlined and leave no trace: refused. A build that does not make
# the program cannot tell.
flags="" tree 2 'fPIC' '' src/core/A.cpp "$tot" src/gui/B.cpp "$ruft"
ziel=Anderes tree 2 'does not build Gleisbuch' '' src/core/A.cpp "$tot"

# The repository itself, when its build is at hand, is held by scripts/test.
exit "$fails"
