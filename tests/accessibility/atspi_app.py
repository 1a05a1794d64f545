"""The app and the reference server as a screen reader meets them: the real app under the
accessibility bus, read and driven only through AT-SPI (what Orca uses)."""
import os
import re
import select
import subprocess
import tempfile
import time

import pyatspi

APP_NAME = "Tovira Quellix"
DEMO_PHONE, DEMO_PASSWORD = "01700000000", "tovira123"

# Roles a user acts on: each needs a name a reader can say.
INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_LINK, pyatspi.ROLE_TEXT,
}
UNKNOWN = {pyatspi.ROLE_UNKNOWN, pyatspi.ROLE_INVALID, pyatspi.ROLE_FILLER}


def role_name(role):
    return pyatspi.Atspi.role_get_name(role)


def wait_until(what, seconds=20.0, step=0.05):
    """Polls `what` (a screen reader sees the app's changes only as they arrive on the bus)."""
    end = time.monotonic() + seconds
    while True:
        value = what()
        if value:
            return value
        if time.monotonic() > end:
            return value
        time.sleep(step)


class Server:
    """tovira-server on a fresh database in a temporary folder."""

    def __init__(self, binary):
        self.binary = binary
        self.dir = tempfile.TemporaryDirectory()
        self.db = os.path.join(self.dir.name, "tovira.db")
        self.assets = os.path.join(self.dir.name, "assets")
        self.log = open(os.path.join(self.dir.name, "server.log"), "wb")
        self.proc = subprocess.Popen(
            [binary, "serve", "--host", "127.0.0.1", "--port", "0", "--db", self.db, "--assets", self.assets],
            stdout=subprocess.PIPE, stderr=self.log)
        line = b""
        end = time.monotonic() + 30
        while time.monotonic() < end and b"\n" not in line:
            ready, _, _ = select.select([self.proc.stdout], [], [], 1)
            if ready:
                chunk = os.read(self.proc.stdout.fileno(), 4096)
                if not chunk:
                    break
                line += chunk
        match = re.search(rb"listening on http://[^:]+:(\d+)", line)
        if not match:
            raise RuntimeError("tovira-server did not start: %r" % line)
        self.port = int(match.group(1))

    def tool(self, *args):
        return subprocess.run([self.binary, *args, "--db", self.db], capture_output=True, text=True, check=True).stdout

    def stop(self):
        self.proc.terminate()
        try:
            self.proc.wait(10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
        self.dir.cleanup()


class App:
    """The real app in its page-tour mode, configured for `server` (offline when None)."""

    def __init__(self, binary, config_path, server=None, screenshots=None):
        self.home = tempfile.TemporaryDirectory()
        env = dict(os.environ)
        env.update({"HOME": self.home.name, "XDG_DATA_HOME": self.home.name + "/data",
                    "XDG_CONFIG_HOME": self.home.name + "/config", "XDG_CACHE_HOME": self.home.name + "/cache",
                    "QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                    "QT_QUICK_CONTROLS_STYLE": "Material", "TZ": "UTC", "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"})
        import json
        with open(config_path) as f:
            config = json.load(f)
        port = server.port if server else 9  # the discard port: nothing answers
        config["AuthenticationManager"]["baseURL"] = "http://127.0.0.1:%d/api" % port
        config["AuthenticationManager"]["baseAssetURL"] = "http://127.0.0.1:%d/files" % port
        own = os.path.join(self.home.name, "app.json")
        with open(own, "w") as f:
            json.dump(config, f)
        self.log = open(os.path.join(self.home.name, "app.log"), "wb")
        self.proc = subprocess.Popen([binary, "--page-tour", "--config", own], env=env, stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=self.log)
        self.pages = self._line().split()[1:]
        self.window = wait_until(self._find_window, 30)
        if not self.window:
            raise RuntimeError("the app's window never reached the accessibility bus")

    def _line(self, seconds=30):
        data = b""
        end = time.monotonic() + seconds
        while not data.endswith(b"\n"):
            ready, _, _ = select.select([self.proc.stdout], [], [], max(0.0, end - time.monotonic()))
            if not ready:
                raise RuntimeError("the app did not answer; its log: " + self.log_text()[-3000:])
            chunk = os.read(self.proc.stdout.fileno(), 1)
            if not chunk:
                raise RuntimeError("the app ended; its log: " + self.log_text()[-3000:])
            data += chunk
        return data.decode().strip()

    def log_text(self):
        self.log.flush()
        with open(self.log.name, errors="replace") as f:
            return f.read()

    def _find_window(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.name == APP_NAME and app.childCount > 0:
                    return app[0]
            except Exception:
                pass
        return None

    def command(self, line):
        self.proc.stdin.write((line + "\n").encode())
        self.proc.stdin.flush()
        answer = self._line()
        assert answer == "ready", answer

    def show(self, page):
        self.command("show " + page)
        self.show_settled()

    def show_settled(self):
        """The tree follows the scene on the bus: lets the page's own events arrive, and its
        requests end (the reader hears "Please wait…" meanwhile)."""
        settle()
        wait_until(lambda: not any(a.getRole() == pyatspi.ROLE_ALERT and a.name == "Please wait…"
                                   for a, _ in walk(self.window)), 20)

    def stop(self):
        try:
            self.proc.stdin.close()
            self.proc.wait(10)
        except Exception:
            self.proc.kill()
        self.home.cleanup()


def settle(seconds=0.3):
    time.sleep(seconds)


def showing(acc):
    try:
        states = acc.getState()
        return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)
    except Exception:
        return False


def walk(root):
    """Every showing object under `root`, depth first in reading order, with its parent."""
    stack = [(root, None)]
    while stack:
        acc, parent = stack.pop()
        if acc is None or not showing(acc):
            continue
        yield acc, parent
        try:
            children = [acc[i] for i in range(acc.childCount)]
        except Exception:
            children = []
        stack.extend((c, acc) for c in reversed(children))


def find(root, name=None, role=None, pattern=None, seconds=10.0):
    def look():
        for acc, _ in walk(root):
            if role is not None and acc.getRole() != role:
                continue
            if name is not None and acc.name != name:
                continue
            if pattern is not None and not re.search(pattern, acc.name or ""):
                continue
            return acc
        return None
    found = wait_until(look, seconds)
    if not found:
        raise AssertionError("nothing showing named %r%s; showing: %s" % (
            name or pattern, " of role " + role_name(role) if role is not None else "",
            sorted({"%s:%s" % (role_name(a.getRole()), a.name) for a, _ in walk(root) if a.name})[:120]))
    return found


def do_action(acc, wanted=("Press", "press", "click", "Toggle", "toggle")):
    action = acc.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for want in wanted:
        if want in names:
            assert action.doAction(names.index(want)), "the %s action of %r failed" % (want, acc.name)
            return
    raise AssertionError("%r offers no press action (it has %s)" % (acc.name, names))


def type_into(acc, text):
    """Fills a field as a reader's user does: focus it, then type on the keyboard."""
    # With no window manager on the test display, keys go to the window under the pointer.
    box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(box.x + 2, box.y + 2, "abs")
    acc.queryComponent().grabFocus()
    assert wait_until(lambda: acc.getState().contains(pyatspi.STATE_FOCUSED), 5), "%r took no focus" % acc.name
    shown = lambda: acc.queryText().getText(0, -1)
    # What the field holds already goes first: End, then Backspace over it.
    pyatspi.Registry.generateKeyboardEvent(0xFF57, None, pyatspi.KEY_SYM)
    for _ in range(acc.queryText().characterCount):
        pyatspi.Registry.generateKeyboardEvent(0xFF08, None, pyatspi.KEY_SYM)
    assert wait_until(lambda: shown() == "", 5), "%r kept %r" % (acc.name, shown())
    for ch in text:
        pyatspi.Registry.generateKeyboardEvent(ord(ch), None, pyatspi.KEY_SYM)
    wanted = text if acc.getRole() != pyatspi.ROLE_PASSWORD_TEXT else None
    if wanted is not None:
        assert wait_until(lambda: shown() == wanted, 5), "%r shows %r after typing %r" % (acc.name, shown(), text)
    else:
        assert wait_until(lambda: len(shown()) == len(text), 5), "%r did not take %r" % (acc.name, text)
