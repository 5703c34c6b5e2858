#!/usr/bin/env bash
# The check of unreferenced functions on objects compiled here from small files: a function
# nothing calls fails and is named with its file and line; a call from another object, from its
# own file, from a test, through a vtable or a table of pointers counts as a use; the allow-list
# keeps a named function, wants a reason and only notes a stale name; objects that are not
# position independent are refused.
set -uo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-unreferenced"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fails=0

# tree EXIT WANTED ALLOW FILE CODE [FILE CODE ...]: compiles each FILE (under src/, or beside it
# as a test's) into an object of its own; the check exits EXIT and prints WANTED (a regular
# expression, empty for none) on stderr. ALLOW is the allow-list's text.
tree() {
    local want="$1" wanted="$2" allow="$3" dir sep="" source obj
    shift 3
    dir="$(mktemp -d "$tmp/tree.XXXXXX")"
    mkdir -p "$dir/build"
    printf '%s' "$allow" >"$dir/allow"
    {
        echo "["
        while (($#)); do
            source="$dir/$1"
            obj="obj/${1//\//_}.o"
            mkdir -p "$(dirname "$source")" "$dir/build/obj"
            printf '%s\n' "$2" >"$source"
            (cd "$dir/build" && "${CXX:-c++}" ${flags--fPIC} -O2 -g1 -x c++ -c "$source" -o "$obj") \
                || fails=1
            printf '%s{\n  "directory": "%s",\n  "command": "c++ %s -o %s -c %s",\n' \
                "$sep" "$dir/build" "${flags--fPIC}" "$obj" "$source"
            printf '  "file": "%s"\n}' "$source"
            sep=$',\n'
            shift 2
        done
        printf '\n]\n'
    } >"$dir/build/compile_commands.json"
    "$check" "$dir/build" "$dir/src" "$dir/allow" 2>"$dir.err"
    local got=$?
    if [[ "$got" != "$want" ]]; then
        echo "FAIL: ${wanted:-tree}: exit $got, expected $want" >&2
        cat "$dir.err" >&2
        fails=1
    elif [[ -n "$wanted" ]] && ! grep -Eq "$wanted" "$dir.err"; then
        echo "FAIL: no message matches $wanted" >&2
        cat "$dir.err" >&2
        fails=1
    elif [[ -z "$wanted" && "$want" == 0 ]] && grep -q "referenced by no object" "$dir.err"; then
        echo "FAIL: a used function was listed" >&2
        cat "$dir.err" >&2
        fails=1
    fi
}

tot='int tot(int x)
{
    return x * 3 + 1;
}'
ruft='int tot(int); int ruft() { return tot(2); }'

# Nothing calls it: named with its file and line.
tree 1 '^check-unreferenced: core/A\.cpp:3: tot\(int\) is referenced by no object' '' src/core/A.cpp "$tot"
# Another object of ours, a test, or a file of its own calls it (the callers' callers are tests).
haupt='int ruft(); int main() { return ruft(); }'
tree 0 '' '' src/core/A.cpp "$tot" src/gui/B.cpp "$ruft" tests/main.cpp "$haupt"
tree 0 '' '' src/core/A.cpp "$tot" tests/A_test.cpp "$ruft"
tree 0 '' '' src/core/A.cpp "$tot
$ruft" tests/main.cpp "$haupt"
# A constructor used where the object is made, a virtual function through the vtable, a function
# through a table of pointers.
tree 0 '' '' src/core/A.cpp 'struct K { K(int x); int w; }; K::K(int x) : w(x) {}' \
    tests/B.cpp 'struct K { K(int x); int w; }; int mach() { K k(4); return k.w; }'
tree 0 '' '' src/core/A.cpp 'struct B { virtual ~B(); virtual int f() const; };
B::~B() {}
int B::f() const { return 1; }
struct D : B { int f() const override; };
int D::f() const { return 2; }
B *neu() { return new D; }' tests/B.cpp 'struct B { virtual ~B(); virtual int f() const; };
B *neu(); int nutze() { B *b = neu(); int r = b->f(); delete b; return r; }'
tree 0 '' '' src/core/A.cpp "$tot
extern int (*const tabelle[])(int);
int (*const tabelle[])(int) = {tot};"
# The allow-list: a named function stays; a name needs a reason; a stale name is only noted.
tree 0 '' 'tot -- kept for the test' src/core/A.cpp "$tot"
tree 0 '' '# a comment
K::* -- the whole class' src/core/A.cpp 'struct K { int f(); }; int K::f() { return 1; }'
tree 1 'gives no reason' 'tot' src/core/A.cpp "$tot"
tree 0 'note: .*alt' "alt -- gone since" src/core/A.cpp "$tot" tests/B.cpp "$ruft"
# Other functions still fail beside an allowed one.
tree 1 'zwei\(\) is referenced' 'tot -- kept' src/core/A.cpp "$tot
int zwei() { return 2; }"
# Without -fPIC a call may be inlined and leave no trace: refused.
flags="" tree 2 'fPIC' '' src/core/A.cpp "$tot" tests/B.cpp "$ruft"

# The repository itself, when its build is at hand, is held by scripts/test.
exit "$fails"
