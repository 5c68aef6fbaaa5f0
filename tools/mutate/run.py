#!/usr/bin/env python3
"""Hand-made source mutations, one at a time: does a test notice each one?

Every line of tools/mutate/list.d/*.txt (and of tools/mutate/mutations.txt, when
there is one) names one mutation:

    name | file | exact text to find | replacement | test binary target | optional gtest filter

"#" starts a comment line; "\\|" is a literal "|" inside a field. For each
mutation the text must occur exactly once in the file. The file is changed,
the named target rebuilt incrementally in a build folder of its own
(build-mutate/ unless --build says otherwise), the test binary run (with the
filter when one is given), and the file put back as it was, even when the run
is interrupted. A mutation is KILLED when the build or a test fails, SURVIVED
when everything passes, NOT APPLIED when its text is not in the file exactly
once. The exit status is 0 only when every mutation run was killed.

A mutation that survives is a missing test or dead code.
"""

import argparse
import fnmatch
import glob
import os
import shutil
import signal
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


SIGNALS = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP)


class Interrupted(Exception):
    pass


def on_signal(signum, _frame):
    raise Interrupted(signal.Signals(signum).name)


# ----------------------------------------------------------------- the list


class Mutation:
    def __init__(self, source, line, fields):
        self.source, self.line = source, line
        self.name, self.file, self.find, self.replace, self.target = fields[:5]
        self.filter = fields[5] if len(fields) > 5 else ""


def split_fields(text):
    """Splits on unescaped "|"; "\\|" stands for a literal "|"."""
    fields, current, i = [], [], 0
    while i < len(text):
        if text.startswith("\\|", i):
            current.append("|")
            i += 2
        elif text[i] == "|":
            fields.append("".join(current).strip())
            current = []
            i += 1
        else:
            current.append(text[i])
            i += 1
    fields.append("".join(current).strip())
    return fields


def list_files():
    files = sorted(glob.glob(os.path.join(ROOT, "tools", "mutate", "list.d", "*.txt")))
    single = os.path.join(ROOT, "tools", "mutate", "mutations.txt")
    return ([single] if os.path.isfile(single) else []) + files


def read_list():
    """The mutations, and the lines that could not be read (source:line: reason)."""
    mutations, problems, seen = [], [], {}
    for path in list_files():
        rel = os.path.relpath(path, ROOT)
        with open(path, encoding="utf-8") as f:
            for number, raw in enumerate(f, 1):
                text = raw.rstrip("\n")
                if not text.strip() or text.lstrip().startswith("#"):
                    continue
                fields = split_fields(text)
                where = f"{rel}:{number}"
                if len(fields) not in (5, 6) or not all(fields[i] for i in (0, 1, 2, 4)):
                    problems.append(f"{where}: expected 'name | file | find | replacement | target [| filter]'")
                    continue
                m = Mutation(where, number, fields)
                if m.name in seen:
                    problems.append(f"{where}: the name '{m.name}' is used already at {seen[m.name]}")
                    continue
                seen[m.name] = where
                mutations.append(m)
    return mutations, problems


def selected(mutations, only):
    if not only:
        return mutations
    pattern = only if any(c in only for c in "*?[") else f"*{only}*"
    return [m for m in mutations if fnmatch.fnmatchcase(m.name, pattern)]


# ----------------------------------------------------------------- the source file, always put back


class Journal:
    """The pristine copy of the one mutated file, kept in the build folder so that
    a run killed outright (SIGKILL, a power cut) is repaired by the next one."""

    def __init__(self, build):
        self.dir = os.path.join(build, "mutate-journal")
        os.makedirs(self.dir, exist_ok=True)
        self.meta = os.path.join(self.dir, "file")
        self.original = os.path.join(self.dir, "original")
        self.mutated = os.path.join(self.dir, "mutated")

    def begin(self, path, original, mutated):
        with open(self.original, "wb") as f:
            f.write(original)
        with open(self.mutated, "wb") as f:
            f.write(mutated)
        with open(self.meta, "w", encoding="utf-8") as f:  # written last: the journal is complete
            f.write(path)

    def end(self):
        for p in (self.meta, self.original, self.mutated):
            if os.path.exists(p):
                os.remove(p)

    def recover(self):
        """Puts back a file a previous run left mutated."""
        if not os.path.exists(self.meta):
            self.end()
            return
        with open(self.meta, encoding="utf-8") as f:
            path = f.read()
        with open(self.original, "rb") as f:
            original = f.read()
        with open(self.mutated, "rb") as f:
            mutated = f.read()
        current = read_bytes(path)
        if current == mutated:
            write_bytes(path, original)
            print(f"mutate: put back {os.path.relpath(path, ROOT)}, left mutated by an interrupted run")
        elif current != original:
            print(f"mutate: {os.path.relpath(path, ROOT)} changed since an interrupted run; left as it is")
        self.end()


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def write_bytes(path, data):
    # In place (same inode, same permissions); the new modification time makes
    # every build folder recompile it.
    with open(path, "r+b") as f:
        f.write(data)
        f.truncate()


# ----------------------------------------------------------------- build and run


class Runner:
    def __init__(self, build, jobs, timeout):
        self.build, self.jobs, self.timeout = build, jobs, timeout
        self.logs = os.path.join(build, "mutate-logs")
        os.makedirs(self.logs, exist_ok=True)
        self.binaries = {}
        self.env = dict(os.environ)
        # As ctest runs the suite, with a private home and settings folder.
        home = os.path.join(build, "mutate-home")
        os.makedirs(os.path.join(home, ".config"), exist_ok=True)
        self.env.update({"QT_QPA_PLATFORM": "offscreen", "LC_ALL": "C.UTF-8", "LANG": "C.UTF-8",
                         "HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config")})

    def run(self, args, log, timeout=None):
        """Runs a command in a process group of its own; returns its status (None: timed out)."""
        with open(log, "ab") as out:
            out.write(("$ " + " ".join(args) + "\n").encode())
            out.flush()
            child = subprocess.Popen(args, cwd=ROOT, env=self.env, stdout=out, stderr=subprocess.STDOUT,
                                     stdin=subprocess.DEVNULL, start_new_session=True)
            try:
                return child.wait(timeout=timeout)
            except subprocess.TimeoutExpired:
                os.killpg(child.pid, signal.SIGKILL)
                child.wait()
                return None
            except BaseException:
                os.killpg(child.pid, signal.SIGKILL)
                child.wait()
                raise

    def configure(self):
        if os.path.exists(os.path.join(self.build, "CMakeCache.txt")):
            return True
        args = ["cmake", "-S", ROOT, "-B", self.build]
        if shutil.which("ccache"):
            args += ["-DCMAKE_CXX_COMPILER_LAUNCHER=ccache", "-DCMAKE_C_COMPILER_LAUNCHER=ccache"]
        print(f"mutate: configuring {os.path.relpath(self.build, ROOT)}/")
        return self.run(args, os.path.join(self.logs, "configure.log")) == 0

    def compile(self, targets, log):
        return self.run(["cmake", "--build", self.build, "-j", str(self.jobs), "--target", *targets], log) == 0

    def binary(self, target):
        if target not in self.binaries:
            found = None
            for folder, dirs, files in os.walk(self.build):
                dirs[:] = [d for d in dirs if d != "CMakeFiles" and not d.startswith("mutate-")]
                if target in files and os.access(os.path.join(folder, target), os.X_OK):
                    found = os.path.join(folder, target)
                    break
            self.binaries[target] = found
        return self.binaries[target]

    def test(self, target, gtest_filter, log):
        """0: passed, 1: failed, None: timed out."""
        binary = self.binary(target)
        if not binary:
            with open(log, "a", encoding="utf-8") as out:
                out.write(f"no executable named {target} in {self.build}\n")
            return 1
        args = [binary] + ([f"--gtest_filter={gtest_filter}"] if gtest_filter else [])
        status = self.run(args, log, self.timeout)
        return None if status is None else (0 if status == 0 else 1)


# ----------------------------------------------------------------- the run


def main():
    parser = argparse.ArgumentParser(description="Applies each listed source mutation and runs its test.")
    parser.add_argument("--only", default="", help="names matching this pattern (a glob; plain text matches a part)")
    parser.add_argument("--build", default=os.path.join(ROOT, "build-mutate"), help="the build folder")
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--timeout", type=int, default=600, help="seconds a test run may take (then: KILLED)")
    parser.add_argument("--list", action="store_true", help="print the selected mutations and stop")
    options = parser.parse_args()
    build = os.path.abspath(options.build)

    mutations, problems = read_list()
    chosen = selected(mutations, options.only)
    if options.list:
        for m in chosen:
            print(f"{m.name:40} {m.file}  [{m.target}{' ' + m.filter if m.filter else ''}]")
        for p in problems:
            print(f"bad line {p}")
        return 1 if problems else 0
    if not chosen and not problems:
        print(f"mutate: no mutation matches '{options.only}'" if options.only else "mutate: the list is empty")
        return 1

    for s in SIGNALS:
        signal.signal(s, on_signal)
    os.makedirs(build, exist_ok=True)
    journal = Journal(build)
    journal.recover()
    runner = Runner(build, options.jobs, options.timeout)
    results = []  # (name, verdict, detail)
    started = time.monotonic()
    try:
        if not runner.configure():
            print("mutate: cmake could not configure the build folder (see mutate-logs/configure.log)")
            return 2

        # The unmutated tree first: every target builds and every named run passes,
        # or no verdict would mean anything.
        targets = sorted({m.target for m in chosen})
        print(f"mutate: building {' '.join(targets)} unmutated")
        baseline_log = os.path.join(runner.logs, "baseline.log")
        if os.path.exists(baseline_log):
            os.remove(baseline_log)
        if not runner.compile(targets, baseline_log):
            print(f"mutate: the unmutated tree does not build; see {baseline_log}")
            return 2
        failing = []
        for target, gtest_filter in sorted({(m.target, m.filter) for m in chosen}):
            if runner.test(target, gtest_filter, baseline_log) != 0:
                failing.append(f"{target} {gtest_filter}".strip())
        if failing:
            print(f"mutate: these runs fail without any mutation: {', '.join(failing)}; see {baseline_log}")
            return 2

        for i, m in enumerate(chosen, 1):
            path = os.path.join(ROOT, m.file)
            log = os.path.join(runner.logs, m.name + ".log")
            if os.path.exists(log):
                os.remove(log)
            prefix = f"[{i}/{len(chosen)}] {m.name}: "
            if not os.path.isfile(path):
                results.append((m.name, "NOT APPLIED", f"no file {m.file}"))
                print(prefix + "NOT APPLIED (no such file)")
                continue
            original = read_bytes(path)
            count = original.count(m.find.encode("utf-8"))
            if count != 1:
                results.append((m.name, "NOT APPLIED", f"text found {count} times in {m.file}"))
                print(prefix + f"NOT APPLIED (text found {count} times)")
                continue
            mutated = original.replace(m.find.encode("utf-8"), m.replace.encode("utf-8"), 1)
            journal.begin(path, original, mutated)
            try:
                write_bytes(path, mutated)
                t0 = time.monotonic()
                if not runner.compile([m.target], log):
                    verdict, detail = "KILLED", "does not build"
                else:
                    status = runner.test(m.target, m.filter, log)
                    verdict = "SURVIVED" if status == 0 else "KILLED"
                    detail = "test timed out" if status is None else ("tests pass" if status == 0 else "a test fails")
                detail += f", {time.monotonic() - t0:.0f} s"
            finally:
                # No signal may cut the restore short.
                held = signal.pthread_sigmask(signal.SIG_BLOCK, SIGNALS)
                try:
                    write_bytes(path, original)
                    journal.end()
                finally:
                    signal.pthread_sigmask(signal.SIG_SETMASK, held)
            results.append((m.name, verdict, detail))
            print(prefix + f"{verdict} ({detail})")
    except Interrupted as stop:
        print(f"\nmutate: interrupted ({stop}); every file is back as it was")
        report(results, problems, time.monotonic() - started, build)
        return 130
    return report(results, problems, time.monotonic() - started, build)


def report(results, problems, seconds, build):
    lines = []
    width = max([len(r[0]) for r in results] + [8])
    lines.append(f"{'mutation':{width}}  {'result':11}  detail")
    for name, verdict, detail in results:
        lines.append(f"{name:{width}}  {verdict:11}  {detail}")
    for p in problems:
        lines.append(f"bad line {p}")
    counts = {v: sum(1 for r in results if r[1] == v) for v in ("KILLED", "SURVIVED", "NOT APPLIED")}
    lines.append(f"{len(results)} mutations in {seconds / 60:.1f} min: {counts['KILLED']} killed, "
                 f"{counts['SURVIVED']} survived, {counts['NOT APPLIED']} not applied"
                 + (f", {len(problems)} bad lines" if problems else ""))
    text = "\n".join(lines)
    print("\n" + text)
    with open(os.path.join(build, "mutate-report.txt"), "w", encoding="utf-8") as f:
        f.write(text + "\n")
    return 0 if counts["SURVIVED"] == 0 and counts["NOT APPLIED"] == 0 and not problems else 1


if __name__ == "__main__":
    sys.exit(main())
