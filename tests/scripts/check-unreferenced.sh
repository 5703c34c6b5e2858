#!/usr/bin/env bash
# The check of unreferenced functions on objects compiled here from small trees: the objects of
# the files under src/ are the program (a static library that build.ninja links into
# Gleisbuch), those under tests/ are not. A function that nothing in the program calls fails
# and is named with its file and line, also when a test calls it; a call from another object of
# the program, from its own file, through the vtable of a class that the program makes or a
# table of pointers counts as a use, but only from a user that is used itself; the vtable of a
# class that only a test makes does not, nor do the derived class's calls of its base; so do an
# inline function's and a template's uses, which leave no symbol; a slot that only moc's table
# calls is named; the allow-list keeps a named function and what it calls, wants a reason and
# only notes a stale name; objects that are not position independent are refused.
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
# as a shared compiler cache hands them over from another checkout. With $moc set to a header,
# moc's code for it is compiled too, as part of the program, with $qt's flags for Qt's headers.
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
    if [[ -n "${moc:-}" ]]; then
        mkdir -p "$dir/gen"
        "$mocprogramm" -o "$dir/gen/moc_$(basename "${moc%.h}").cpp" "$dir/$moc" || fails=1
        sources+=("gen/moc_$(basename "${moc%.h}").cpp")
    fi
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
            (cd "$ort" && "${CXX:-c++}" ${flags--fPIC} ${moc:+$qt} -O2 -g1 -I.. -x c++ -c \
                "../$source" -o "$dir/build/$obj") || fails=1
            [[ "$source" == src/* || "$source" == gen/* ]] && programm+=" $obj"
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

# Qt's moc and headers: from the build (GB_MOC, GB_QT_INCLUDES, colon-separated), else from
# pkg-config.
mocprogramm="${GB_MOC:-$(pkg-config --variable=libexecdir Qt6Core 2>/dev/null)/moc}"
if [[ -n "${GB_QT_INCLUDES:-}" ]]; then
    qt="-I${GB_QT_INCLUDES//:/ -I}"
else
    qt="$(pkg-config --cflags Qt6Core 2>/dev/null)"
fi
[[ -x "$mocprogramm" && -n "$qt" ]] || {
    echo "FAIL: Qt's moc or headers not found" >&2
    fails=1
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
# the program's main). A caller that nothing uses is no use, also in another object: both are
# named.
haupt='int ruft(); int main() { return ruft(); }'
tree 0 '' '' src/core/A.cpp "$tot" src/gui/B.cpp "$ruft" src/main.cpp "$haupt"
tree 0 '' '' src/core/A.cpp "$tot
$ruft" src/main.cpp "$haupt"
tree 1 'ruft\(\) is referenced' '' src/core/A.cpp "$tot" src/gui/B.cpp "$ruft"
grep -Eq "core/A\.cpp:1: tot\(int\) is referenced by $nie" "$letzter.err" \
    || { echo "FAIL: tot(int) is not named" >&2; cat "$letzter.err" >&2; fails=1; }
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
# A base class whose only derived class a test makes: what the derived class's constructor and
# destructor call (the base's constructor and destructor) is no use while they are unused, nor
# is the base's vtable that they name, so the base's virtual functions are named with theirs.
grund='struct G
{
    G();
    virtual ~G();
    virtual int f() const;
    int w;
};'
abgeleitet='#include "src/core/G.h"
struct E : G
{
    E();
    ~E() override;
    int f() const override;
};'
tree 1 "core/G\.cpp:3: G::~G\(\) is referenced by $nie" '' src/core/G.h "$grund" \
    src/core/E.h "$abgeleitet" src/core/G.cpp '#include "src/core/G.h"
G::G() : w(1) {}
G::~G() {}
int G::f() const { return w; }' src/core/E.cpp '#include "src/core/E.h"
E::E() { w = 2; }
E::~E() {}
int E::f() const { return w * 3; }' src/main.cpp 'int main() { return 0; }' \
    tests/E_test.cpp '#include "src/core/E.h"
int test() { E e; const G &g = e; return g.f() + e.G::f(); }'
for wer in 'G::G\(\)' 'G::f\(\) const' 'E::E\(\)' 'E::~E\(\)' 'E::f\(\) const'; do
    grep -Eq "core/[GE]\.cpp:[0-9]+: $wer is referenced by $nie" "$letzter.err" \
        || { echo "FAIL: $wer is not named" >&2; cat "$letzter.err" >&2; fails=1; }
done
# The same for a base whose destructor and virtual function are inline: their copies in the
# base's vtable and in the derived class's destructor are no use. Made by the program, the
# derived class uses them, also where the compiler dropped the call to the empty destructor.
kopfgrund='struct G
{
    G();
    virtual ~G() = default;
    virtual int f() const { return w * 7; }
    virtual int g() const;
    int w;
};'
kopfgrunddef='#include "src/core/G.h"
G::G() : w(1) {}
int G::g() const { return w + 11; }'
tree 1 "core/G\.h:4: G::~G\(\) is referenced by $nie" '' src/core/G.h "$kopfgrund" \
    src/core/E.h "$abgeleitet" src/core/G.cpp "$kopfgrunddef" src/core/E.cpp '#include "src/core/E.h"
E::E() { w = 2; }
E::~E() {}
int E::f() const { return w * 3; }' src/main.cpp 'int main() { return 0; }' \
    tests/E_test.cpp '#include "src/core/E.h"
int test() { E e; const G &g = e; return g.f() + e.G::f(); }'
grep -Eq "core/G\.h:5: G::f\(\) const is referenced by $nie" "$letzter.err" \
    || { echo "FAIL: G::f() is not named" >&2; cat "$letzter.err" >&2; fails=1; }
unwanted='G::' tree 0 '' '' src/core/G.h "$kopfgrund" src/core/E.h "$abgeleitet" \
    src/core/G.cpp "$kopfgrunddef" src/core/E.cpp '#include "src/core/E.h"
E::E() { w = 2; }
E::~E() {}
int E::f() const { return w * 3 + G::f(); }' src/main.cpp '#include "src/core/E.h"
int main()
{
    G *g = new E;
    int r = g->f() + g->g();
    delete g;
    return r;
}'
# A function whose only caller is itself unused is named with it.
tree 1 "core/A\.cpp:1: tot\(int\) is referenced by $nie" '' src/core/A.cpp "$tot
$ruft" src/main.cpp 'int main() { return 0; }'
grep -Eq "core/A\.cpp:[0-9]+: ruft\(\) is referenced by $nie" "$letzter.err" \
    || { echo "FAIL: ruft() is not named" >&2; cat "$letzter.err" >&2; fails=1; }

# A slot is used where the program calls it, connects to it or names it, or through the vtable
# of a class that the program makes; moc's table, which calls every slot by its number, is no
# use, nor is a copy of an inline slot in moc's code. The same for an invokable method.
objekt='#include <QObject>

class S : public QObject
{
    Q_OBJECT

public:
    int n = 0;
    void sende() { emit geaendert(); }

signals:
    void geaendert();

public slots:
    void verbunden();
    void perName();
    void tot();
    void totImKopf() { n += 5; }
    virtual void ueberschrieben();

public:
    Q_INVOKABLE void totAufgerufen();
};'
objektdef='#include "src/gui/S.h"
void S::verbunden() { n += 1; }
void S::perName() { n += 2; }
void S::tot() { n += 3; }
void S::ueberschrieben() { n += 4; }
void S::totAufgerufen() { n += 6; }'
unwanted='verbunden|perName|ueberschrieben|geaendert|sende' moc=src/gui/S.h tree 1 \
    "gui/S\.cpp:4: S::tot\(\) is referenced by $nie" '' src/gui/S.h "$objekt" \
    src/gui/S.cpp "$objektdef" src/main.cpp '#include "src/gui/S.h"
int main()
{
    S s;
    QObject::connect(&s, &S::geaendert, &s, &S::verbunden);
    QMetaObject::invokeMethod(&s, "perName");
    s.sende();
    return s.n;
}'
for wer in 'gui/S\.h:18: S::totImKopf\(\)' 'gui/S\.cpp:6: S::totAufgerufen\(\)'; do
    grep -Eq "$wer is referenced by $nie" "$letzter.err" \
        || { echo "FAIL: $wer is not named" >&2; cat "$letzter.err" >&2; fails=1; }
done
# Named in SLOT(), or connected by the names of the slots: used.
moc=src/gui/S.h tree 0 '' '' src/gui/S.h '#include <QObject>
class S : public QObject
{
    Q_OBJECT
public slots:
    void alt();
    void on_knopf_clicked();
};' src/gui/S.cpp '#include "src/gui/S.h"
void S::alt() { setObjectName(QString()); }
void S::on_knopf_clicked() { deleteLater(); }' src/main.cpp '#include "src/gui/S.h"
int main()
{
    S s;
    QObject::connect(&s, SIGNAL(destroyed()), &s, SLOT(alt()));
    QMetaObject::connectSlotsByName(&s);
    return 0;
}'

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
# What a named seam calls stays with it.
tree 0 '' 'ruft -- the tests call it' src/core/A.cpp "$tot" src/gui/B.cpp "$ruft"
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
