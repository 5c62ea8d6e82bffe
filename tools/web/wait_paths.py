#!/usr/bin/env python3
"""The functions of the browser build that can be on the stack while the
program waits for the browser.

The page's waits (WebWait, the PNG encoder) return to the browser by
unwinding the whole WebAssembly stack and winding it up again later; only the
functions instrumented for that may be on the stack then. Instrumenting every
function that might call something unknown (any call through a pointer, any
call that may throw) slows the whole program down; this script finds the
functions that really can reach a wait, from the program as linked:

    wait_paths.py WASM_DIS NM PROGRAM.wasm OUT.txt ARCHIVE_OR_OBJECT...

PROGRAM.wasm is the program linked with its function names (--profiling-funcs)
and the same optimisation as the page; WASM_DIS is binaryen's disassembler,
NM is llvm-nm; the archives and objects are the program's own code. OUT.txt gets one name a line, in the form the
linker's list of instrumented functions takes (commas written as "?"; a name
with a dot, a copy the compiler made of a function such as "f.cold" or
"__cxx_global_array_dtor.28", as the part before the dot and the wildcard "*").
The linker reads a dot as a blank, and its matcher fails on a wildcard within
a name where a function is named as the part before the wildcard, which the
original of such a copy always is: so the wildcard ends the entry.

The call graph: direct calls as they stand; a call through a pointer may reach
every function in the table with the same signature (WebAssembly checks the
signature at the call), and so may a call the JavaScript wrapper for throwing
calls makes (its table index, when a constant, names the one function). The C
and C++ libraries call back into the program only through std::function:
their other calls through pointers (the printf family's stream functions,
type_info, locale facets, the new handler, which the program never sets) are
taken to stay inside the libraries.
"""
import collections
import re
import subprocess
import sys

WAITS = ('resonanz_wait', 'resonanz_encode_png')
# Always instrumented, whether they show in this module or not: the entry
# points JavaScript calls back through, and std::function's call operators.
ALWAYS = ('dynCall_*', 'legalstub$dynCall_*', 'legalfunc$invoke_*',
          'std::__2::__function::__func<*>::operator()*')


def unescape(name):
    return re.sub(r'\\([0-9a-f]{2})', lambda m: chr(int(m.group(1), 16)), name)


def signature(declaration):
    params = ' '.join(re.findall(r'\(param (?:\$\S+ )?([^)]*)\)', declaration)).split()
    results = ' '.join(re.findall(r'\(result ([^)]*)\)', declaration)).split()
    return ('_'.join(params) or 'none') + '_=>_' + ('_'.join(results) or 'none')


def invoke_signature(callee):
    letters = re.search(r'invoke_(\w+)', callee).group(1)
    kinds = {'v': 'none', 'i': 'i32', 'j': 'i64', 'f': 'f32', 'd': 'f64'}
    args = [kinds[c] for c in letters[1:]]
    return ('_'.join(args) or 'none') + '_=>_' + kinds[letters[0]]


def read_module(wat):
    sig, imports, direct, through, invokes, table = {}, set(), {}, {}, {}, []
    types = {}
    current = None
    lines = wat.split('\n')
    for i, line in enumerate(lines):
        if line.startswith(' (type '):
            m = re.match(r' \(type \$(\S+) \(func(.*)', line)
            if m:
                types[m.group(1)] = signature(m.group(2))
            continue
        if line.startswith(' (import '):
            m = re.match(r' \(import "[^"]*" "[^"]*" \(func \$(\S+)(.*)', line)
            if m:
                imports.add(m.group(1))
                sig[m.group(1)] = signature(m.group(2))
            continue
        if line.startswith(' (func $'):
            current = line.split()[1][1:]
            sig[current] = signature(line)
            direct[current], through[current], invokes[current] = set(), set(), []
            continue
        if line.startswith(' (elem'):
            m = re.match(r' \(elem (?:\$\S+ )?\(i32\.const (\d+)\)(.*)', line)
            offset = int(m.group(1))
            entries = re.findall(r'\$(\S+)', m.group(2))
            table += [None] * (offset + len(entries) - len(table))
            table[offset:offset + len(entries)] = entries
            continue
        if current is None:
            continue
        for m in re.finditer(r'\(call \$(\S+)', line):
            callee = m.group(1)
            direct[current].add(callee)
            if 'invoke_' in callee:
                text = ' '.join(x.strip() for x in lines[i:i + 3])
                index = re.search(r'\(call \$' + re.escape(callee) + r'\s*\(i32\.const (\d+)\)', text)
                invokes[current].append((callee, int(index.group(1)) if index else None))
        for m in re.finditer(r'\(call_indirect (?:\$\S+ )?\(type \$(\S+)\)', line):
            through[current].add(types.get(m.group(1), m.group(1)))
    return sig, imports, direct, through, invokes, table


def own_functions(nm, files):
    listing = subprocess.run([nm, '--demangle', '--defined-only', *files], check=True,
                             capture_output=True, text=True).stdout
    names = set()
    for line in listing.split('\n'):
        m = re.match(r'\s*[0-9a-fA-F]*\s+[TtWw]\s+(.+)$', line)
        if m:
            names.add(m.group(1))
    return names


def find_wait_paths(wat, own):
    """The functions of the disassembled module `wat` that can reach a wait;
    `own` holds the program's own function names."""
    sig, imports, direct, through, invokes, table = read_module(wat)
    by_signature = collections.defaultdict(set)
    for f in table:
        if f is not None:
            by_signature[sig.get(f)].add(f)

    def follows_pointers(f):
        name = unescape(f)
        return (name in own or 'invoke_' in name or 'dynCall_' in name or
                name.startswith(('std::__2::__function::', 'std::__2::function<')))

    callers = collections.defaultdict(set)
    for f in direct:
        reach = {c for c in direct[f] if 'invoke_' not in c}
        if follows_pointers(f):
            for t in through[f]:
                reach |= by_signature[t]
            for callee, index in invokes[f]:
                if index is not None and index < len(table) and table[index] is not None:
                    reach.add(table[index])
                elif 'legalimport' in callee:
                    reach |= {t for t in table if t is not None}
                else:
                    reach |= by_signature[invoke_signature(callee)]
        for c in reach:
            callers[c].add(f)

    waits = [w for w in WAITS if w in imports]
    if len(waits) != len(WAITS):
        sys.exit(f'wait_paths.py: the waits {WAITS} are not all imports of the program')
    found, todo = set(), list(waits)
    while todo:
        for caller in callers[todo.pop()]:
            if caller not in found:
                found.add(caller)
                todo.append(caller)
    if 'main' not in found:
        sys.exit('wait_paths.py: main does not reach a wait; the call graph was not read')
    return {unescape(f) for f in found}


def list_entries(found):
    covered = [re.compile(re.escape(p).replace(r'\*', '.*') + '$') for p in ALWAYS]
    names = sorted({f.replace(',', '?').split('.')[0] + ('*' if '.' in f else '') for f in found
                    if not any(c.match(f) for c in covered)})
    return [*names, *ALWAYS]


def main():
    wasm_dis, nm, wasm, out, *own_files = sys.argv[1:]
    wat = subprocess.run([wasm_dis, wasm], check=True, capture_output=True, text=True).stdout
    found = find_wait_paths(wat, own_functions(nm, own_files))
    with open(out, 'w') as f:
        f.write('\n'.join(list_entries(found)) + '\n')


if __name__ == '__main__':
    main()
