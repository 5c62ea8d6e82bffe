#!/usr/bin/env python3
"""tools/web/wait_paths.py on a small module: which functions it finds on the
way to a wait, and which it leaves out (a function it misses makes the page
crash or hang at a wait; one it adds only costs speed)."""
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', 'tools', 'web'))
import wait_paths  # noqa: E402

# Table: 1 Sleeper, 2 Drawer (both (i32) -> ()), 3 WaitsToo, 4 Quiet (both () -> ()).
MODULE = r'''
(module
  (type $none (func))
  (type $one (func (param i32)))
  (import "env" "resonanz_wait" (func $resonanz_wait (param f64)))
  (import "env" "resonanz_encode_png" (func $resonanz_encode_png (param i32 i32 i32 i32) (result i32)))
  (import "env" "invoke_v" (func $invoke_v (param i32)))
  (import "env" "invoke_vi" (func $invoke_vi (param i32 i32)))
  (table 8 funcref)
  (elem (i32.const 1) $Sleeper $Drawer $WaitsToo $Quiet)
  (func $main (call $Direct) (call $ThroughPointer (i32.const 0)) (call $LibraryPointer (i32.const 0))
    (call $InvokeWaits) (call $InvokeQuiet) (call $InvokeAny (i32.const 0)) (call $Leaf)
    (call $Encodes))
  (func $Direct (call $resonanz_wait (f64.const 1)))
  (func $Sleeper (param $p i32) (call $resonanz_wait (f64.const 0)))
  (func $Drawer (param $p i32) (call $Leaf))
  (func $WaitsToo (call $Sleeper (i32.const 0)))
  (func $Quiet (call $Leaf))
  (func $ThroughPointer (param $f i32) (call_indirect (type $one) (i32.const 0) (local.get $f)))
  (func $LibraryPointer (param $f i32) (call_indirect (type $one) (i32.const 0) (local.get $f)))
  (func $InvokeWaits (call $invoke_v (i32.const 3)))
  (func $InvokeQuiet (call $invoke_v (i32.const 4)))
  (func $InvokeAny (param $f i32) (call $invoke_vi (local.get $f) (i32.const 0)))
  (func $Leaf)
  (func $Encodes (drop (call $resonanz_encode_png (i32.const 0) (i32.const 0) (i32.const 0) (i32.const 0))))
  (export "main" (func $main))
)
'''
OWN = {'main', 'Direct', 'Sleeper', 'Drawer', 'WaitsToo', 'Quiet', 'ThroughPointer',
       'InvokeWaits', 'InvokeQuiet', 'InvokeAny', 'Leaf', 'Encodes'}


def disassemble(text):
    with tempfile.TemporaryDirectory() as folder:
        source, binary = os.path.join(folder, 'm.wat'), os.path.join(folder, 'm.wasm')
        with open(source, 'w') as f:
            f.write(text)
        subprocess.run(['wasm-as', '-g', source, '-o', binary], check=True)
        return subprocess.run(['wasm-dis', binary], check=True, capture_output=True,
                              text=True).stdout


class WaitPathsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.found = wait_paths.find_wait_paths(disassemble(MODULE), OWN)

    def test_functions_on_the_way_to_a_wait(self):
        cases = [
            ('main', True, 'the entry'),
            ('Direct', True, 'calls the wait'),
            ('Sleeper', True, 'calls the wait'),
            ('WaitsToo', True, 'calls a function that waits'),
            ('ThroughPointer', True, 'a pointer of a signature some function that waits has'),
            ('InvokeWaits', True, 'a throwing call whose table index names a function that waits'),
            ('InvokeAny', True, 'a throwing call of an unknown index, a signature that waits'),
            ('Encodes', True, "waits for the browser's PNG encoder"),
            ('Drawer', False, 'shares the signature, but waits nowhere'),
            ('Quiet', False, 'waits nowhere'),
            ('InvokeQuiet', False, 'its table index names a function that waits nowhere'),
            ('LibraryPointer', False, "the libraries' own pointers stay inside them"),
            ('Leaf', False, 'calls nothing'),
        ]
        for name, expected, why in cases:
            with self.subTest(name=name, why=why):
                self.assertEqual(name in self.found, expected)

    def test_list_entries_carry_no_commas_or_dots(self):
        entries = wait_paths.list_entries({'Draw(int, int)', 'Step.cold', 'Step', 'Free.28',
                                           'std::__2::__function::__func<F>::operator()()'})
        self.assertIn('Draw(int? int)', entries)
        # A copy's wildcard ends the entry: one within it fails the linker's
        # matcher on the original's name ("Step", "Free").
        self.assertEqual([e for e in entries if e.startswith(('Step', 'Free'))],
                         ['Free*', 'Step', 'Step*'])
        self.assertFalse(any(e.startswith('std::__2::__function::__func<F>') for e in entries))
        for always in wait_paths.ALWAYS:
            self.assertIn(always, entries)

    def test_a_module_without_the_waits_is_refused(self):
        without = MODULE.replace('"resonanz_encode_png" (func $resonanz_encode_png',
                                 '"other" (func $resonanz_encode_png_gone')
        without = without.replace('call $resonanz_encode_png', 'call $resonanz_encode_png_gone')
        with self.assertRaises(SystemExit):
            wait_paths.find_wait_paths(disassemble(without), OWN)


if __name__ == '__main__':
    unittest.main()
