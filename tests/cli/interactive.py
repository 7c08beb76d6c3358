#!/usr/bin/env python3
"""zuvo-calc's interactive session driven through a pseudo-terminal.

    interactive.py PATH/TO/zuvo-calc

Each check starts zuvo-calc on a new pseudo-terminal in a temporary home,
types keys and waits for what the session must show (never a fixed sleep),
with generous timeouts so that a loaded machine or a sanitizer build passes.
"""

import fcntl
import os
import pty
import re
import resource
import select
import shutil
import signal
import struct
import sys
import tempfile
import termios
import time
import traceback

CALC = os.path.abspath(sys.argv[1])
TIMEOUT = float(os.environ.get("ZUVO_PTY_TIMEOUT", "60"))
PROMPT = "zuvo> "

LEFT, RIGHT, UP, HOME = "\x1b[D", "\x1b[C", "\x1b[A", "\x01"
BACKSPACE, KILL_LINE, QUOTE, ESC = "\x7f", "\x15", "\x16", "\x1b"
TAB, ENTER, CTRL_C, CTRL_D = "\t", "\r", "\x03", "\x04"


class Failure(Exception):
    pass


# Sessions still running when a check ends (a failed one) are killed.
RUNNING = []


class Session:
    """One zuvo-calc run on a pseudo-terminal of 24 rows and 100 columns."""

    def __init__(self, home, file_size_limit=None, args=()):
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": home,
            "XDG_STATE_HOME": os.path.join(home, "state"),
            "TERM": "xterm",
        }
        # Sanitizer settings of the test run go along; no locale is set, so
        # the session must choose a UTF-8 one by itself.
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if name in os.environ:
                env[name] = os.environ[name]
        pid, fd = pty.fork()
        if pid == 0:
            try:
                fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 24, 100, 0, 0))
                if file_size_limit is not None:
                    # Writes past the limit fail with EFBIG instead of
                    # ending the process.
                    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
                    resource.setrlimit(resource.RLIMIT_FSIZE, (file_size_limit, file_size_limit))
                os.execve(CALC, [CALC, *args], env)
            finally:
                os._exit(127)
        self.pid, self.fd = pid, fd
        RUNNING.append(self)
        self.out = b""
        self.mark = 0
        self.status = None

    def text(self, start=0):
        return self.out[start:].decode("utf-8", "replace")

    def _read(self, deadline):
        left = deadline - time.monotonic()
        if left <= 0:
            return False
        ready, _, _ = select.select([self.fd], [], [], left)
        if not ready:
            return False
        try:
            data = os.read(self.fd, 65536)
        except OSError:  # the other side closed
            data = b""
        if not data:
            return False
        self.out += data
        return True

    def expect(self, pattern, timeout=TIMEOUT):
        """Waits for the pattern (a regular expression) after the mark and
        moves the mark past it."""
        regex = re.compile(pattern.encode("utf-8"))
        deadline = time.monotonic() + timeout
        while True:
            m = regex.search(self.out, self.mark)
            if m:
                self.mark = m.end()
                return m
            if not self._read(deadline):
                raise Failure(f"waited for {pattern!r}; the session showed after the mark:\n"
                              f"{self.text(self.mark)!r}")

    def expect_text(self, text, timeout=TIMEOUT):
        return self.expect(re.escape(text), timeout)

    def send(self, keys):
        os.write(self.fd, keys.encode("utf-8"))

    def prompt(self):
        self.expect_text(PROMPT)

    def line(self, keys):
        """Types keys and Enter, then waits for the next prompt; gives what
        the session showed in between."""
        start = len(self.out)
        self.send(keys + ENTER)
        self.prompt()
        return self.text(start)

    def result(self, keys, value):
        shown = self.line(keys)
        if not re.search("计算结果为：" + re.escape(value) + r"\r?\n", shown):
            raise Failure(f"{keys!r} should give {value}; the session showed:\n{shown!r}")

    def finish(self, keys="exit" + ENTER, timeout=TIMEOUT):
        """Leaves with the keys and gives the exit status."""
        self.send(keys)
        deadline = time.monotonic() + timeout
        while self._read(deadline):
            pass
        _, status = os.waitpid(self.pid, 0)
        os.close(self.fd)
        self.status = status
        RUNNING.remove(self)
        if not os.WIFEXITED(status):
            raise Failure(f"zuvo-calc did not exit normally ({status}):\n{self.text()[-2000:]!r}")
        return os.WEXITSTATUS(status)

    def kill(self):
        try:
            os.kill(self.pid, signal.SIGKILL)
            os.waitpid(self.pid, 0)
            os.close(self.fd)
        except OSError:
            pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def start(home, **kw):
    s = Session(home, **kw)
    s.expect(r"zuvo-calc \d+\.\d+\.\d+：输入算式后回车计算，Tab 补全函数名，help 查看帮助，exit 或 Ctrl-D 退出。")
    s.prompt()
    return s


def history_file(home):
    return os.path.join(home, "state", "zuvo-calc", "history")


# ---- The checks ------------------------------------------------------------


def editing_keys(home):
    s = start(home)
    cases = [
        ("23" + LEFT + "+", "5"),              # insert before the cursor
        ("6*7" + HOME + "1", "112"),           # start of line
        ("12" + HOME + RIGHT + "+", "3"),      # right arrow
        ("99" + BACKSPACE + "8", "98"),        # delete before the cursor
        ("1+2" + KILL_LINE + "5*5", "25"),     # kill the line
    ]
    for keys, value in cases:
        s.result(keys, value)
    check(s.finish() == 0, "every line was correct, the status must be 0")


def completion(home):
    s = start(home)

    def tab_with_list(keys, listed, line):
        """Tab with several candidates: the list, then the prompt again
        with the best candidate in the line."""
        s.send(keys + TAB)
        s.expect_text(listed)
        s.expect_text("（再按 Tab 换下一个）")
        s.prompt()
        s.expect_text(line)

    # A unique candidate: the word becomes the name and its bracket.
    s.send("lj" + TAB)
    s.expect_text("累加(")
    s.result("x,x,1,4)", "10")
    # Several: initials zx also start 最小值 (zui xiao zhi).
    tab_with_list("zx", "最小值(x1,...,xn)", "正弦(")
    s.result("π/2)", "1")
    # The exact alias first, sinh after it.
    tab_with_list("sin", "双曲正弦(x)", "正弦(")
    s.result(")" + HOME + RIGHT * 3 + "π/2", "1")
    # Tab again puts in the next candidate: the sign √ after 平方根(.
    tab_with_list("sqrt", "√  开平方 (sqrt)", "平方根(")
    s.send(TAB)
    s.expect_text("√")
    s.result("16", "4")
    # A literal is not a word to complete.
    s.result("b101" + TAB, "5")
    check(s.finish() == 0, "every line was correct, the status must be 0")


def commands(home):
    s = start(home)
    shown = s.line("help")
    for part in (":radix 2|8|10|16", "help 函数", "exit、quit 或 Ctrl-D"):
        check(part in shown, f"help should mention {part!r}:\n{shown!r}")
    for keys, part in [
        ("help 累加", "累加(公式,代数符号,开始端,结束端)：把代数符号"),
        ("help sin", "正弦(x)、正弦(<向量1>,<向量2>)："),
        ("help ^", "^：乘方号"),
        ("help 函数", "累加、积分"),
        ("help xyz", "zuvo-calc: 没有“xyz”的帮助条目"),
        (":radix 16", "进制：16"),
        (":radix 7", "zuvo-calc: 进制只能是 2、8、10 或 16（现在是 16）"),
        (":decimals 30", "zuvo-calc: 小数位数只能是 0 到 20 的整数（现在是 10）"),
        (":auto maybe", "zuvo-calc: :auto 后面只能是 on 或 off（现在是 off）"),
        (":steps maybe", "zuvo-calc: :steps 后面只能是 on 或 off（现在是 off）"),
    ]:
        shown = s.line(keys)
        check(part in shown, f"{keys!r} should show {part!r}:\n{shown!r}")
        check(re.search(r"算式\d+(正确|错误)", shown) is None, f"{keys!r} is a command, not an expression:\n{shown!r}")
    # The radix stayed 16 through the refused value.
    s.result("255", "HFF")
    s.line(":radix 10")
    s.line(":inherit on")
    # 结果0 is the first line's result, shown in radix 16 before the change.
    s.result("结果0+1", "256")
    s.line(":decimals 2")
    s.result("2/3", "0.67")
    check(s.finish("quit" + ENTER) == 0, "quit should leave with status 0")


def control_characters(home):
    s = start(home)
    # Ctrl-V ESC puts a raw escape character into the line; the message that
    # repeats the line must show it, not send it to the terminal.
    start_at = len(s.out)
    s.send("1+" + QUOTE + ESC + "[31m" + ENTER)
    s.prompt()
    shown = s.out[start_at:]
    check(b"\x1b[31m" not in shown, f"a raw escape sequence reached the terminal:\n{shown!r}")
    check("算式1错误".encode() in shown and "␛".encode() in shown,
          f"the failed line should be listed with the escape made visible:\n{shown!r}")
    # Ctrl-C drops the line being typed; the next line is still 算式2.
    s.send("123" + CTRL_C)
    s.expect_text("^C")
    s.prompt()
    shown = s.line("1+1")
    check("算式2正确，计算结果为：2" in shown, f"after Ctrl-C:\n{shown!r}")
    check(s.finish(CTRL_D) == 1, "a line failed, the status must be 1")


def listing_to_a_terminal(home):
    # Expressions as arguments: not interactive, but the listing goes to the
    # terminal, so the escape character is shown, not sent.
    s = Session(home, args=["1\x1b[2J"])
    status = s.finish("")
    check(status == 1, f"a failed line, status {status}")
    check(b"\x1b[2J" not in s.out and "运算符␛不存在".encode() in s.out,
          f"the escape should be made visible:\n{s.text()!r}")


def history_across_runs(home):
    s = start(home)
    s.result("6*7", "42")
    check(s.finish() == 0, "first run")
    with open(history_file(home), encoding="utf-8") as f:
        lines = f.read().splitlines()
    check(lines == ["6*7"], f"the history file should hold the line (and not exit): {lines!r}")
    s = start(home)
    s.send(UP)
    s.expect_text("6*7")
    s.result("", "42")
    check(s.finish(CTRL_D) == 0, "second run")


def history_keeps_the_newest_thousand(home):
    os.makedirs(os.path.dirname(history_file(home)))
    with open(history_file(home), "w", encoding="utf-8") as f:
        f.writelines(f"1+{i}\n" for i in range(1, 1001))
    s = start(home)
    s.send(UP)
    s.expect_text("1+1000")
    s.result("", "1001")
    s.result("7*7", "49")
    s.finish()
    with open(history_file(home), encoding="utf-8") as f:
        lines = f.read().splitlines()
    check(len(lines) == 1000, f"{len(lines)} lines kept")
    check(lines[-2:] == ["1+1000", "7*7"] and lines[0] == "1+2", f"kept: {lines[:2]!r} … {lines[-2:]!r}")


def history_write_failure(home):
    os.makedirs(os.path.dirname(history_file(home)))
    with open(history_file(home), "w", encoding="utf-8") as f:
        f.writelines(f"2^{i}\n" for i in range(1, 1001))
    with open(history_file(home), "rb") as f:
        before = f.read()
    # Files may not grow past 1 KiB: the new history file cannot be written.
    s = start(home, file_size_limit=1024)
    s.result("2*3", "6")
    s.result("3*3", "9")
    s.send(UP)
    s.expect_text("3*3")
    s.result("", "9")
    check(s.finish() == 0, "the session goes on when the history cannot be saved")
    transcript = s.text()
    count = transcript.count("zuvo-calc: 无法保存输入历史")
    check(count == 1, f"the failed write should be reported once, not {count} times:\n{transcript!r}")
    with open(history_file(home), "rb") as f:
        check(f.read() == before, "the history file changed after a failed write")
    left = sorted(os.listdir(os.path.dirname(history_file(home))))
    check(left == ["history"], f"files left beside the history: {left!r}")


CHECKS = [
    editing_keys,
    completion,
    commands,
    control_characters,
    listing_to_a_terminal,
    history_across_runs,
    history_keeps_the_newest_thousand,
    history_write_failure,
]


def main():
    passed = failed = 0
    for check_fn in CHECKS:
        home = tempfile.mkdtemp(prefix="zuvo-pty-")
        try:
            check_fn(home)
            passed += 1
            print(f"ok {check_fn.__name__}")
        except Exception as e:  # a failed check or an error of the driver
            failed += 1
            print(f"FAIL {check_fn.__name__}: {e}")
            if not isinstance(e, Failure):
                traceback.print_exc()
        finally:
            while RUNNING:
                RUNNING.pop().kill()
            shutil.rmtree(home, ignore_errors=True)
        sys.stdout.flush()
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
