"""Every page as a screen reader finds it: signed in through AT-SPI alone (a field typed into,
a button pressed by its action), then each page walked. A focusable control without a name or a
role, a picture not hidden from the reader that has no name, and two controls of one page that
a reader would say alike are findings; the test passes with none.
    tst_screenreader_tree.py APP SERVER CONFIG"""
import collections
import sys

import pyatspi

import atspi_app as at


def findings_of(window, page):
    found = []
    said = collections.defaultdict(int)
    for acc, parent in at.walk(window):
        role = acc.getRole()
        states = acc.getState()
        name = (acc.name or "").strip()
        # Qt calls every item focusable; what a user acts on is what offers more than focus.
        try:
            action = acc.queryAction()
            actions = {action.getName(i) for i in range(action.nActions)} - {"SetFocus"}
        except NotImplementedError:
            actions = set()
        acts = role in at.INTERACTIVE or bool(actions)
        where = "%s: %s under %s" % (page, at.role_name(role), parent.name if parent else "-")
        # A choice list shows its choice in a text of its own, read as the list's value.
        if parent is not None and parent.getRole() == pyatspi.ROLE_COMBO_BOX and role == pyatspi.ROLE_TEXT:
            continue
        # A scroll bar is moved by the reader's own scrolling, and says where it stands, not a name.
        if role == pyatspi.ROLE_SCROLL_BAR:
            continue
        if acts and role in at.UNKNOWN:
            found.append("%s %r has no role" % (where, name))
        # Qt 6.4 blanks the name of a password field; the app says it in the description.
        if role == pyatspi.ROLE_PASSWORD_TEXT and not name:
            name = (acc.description or "").strip()
        if acts and not name:
            found.append("%s has no name" % where)
        if role == pyatspi.ROLE_IMAGE and not name:
            found.append("%s: a picture without a name that is not hidden" % page)
        if acts and name:
            said[(role, name)] += 1
    for (role, name), count in said.items():
        if count > 1:
            found.append("%s: %d controls (%s) are all called %r" % (page, count, at.role_name(role), name))
    return found


def main():
    binary, server_binary, config = sys.argv[1:4]
    server = at.Server(server_binary)
    app = at.App(binary, config, server)
    findings = []
    try:
        # Signed in, as the pages behind the account show their real content then.
        app.show("Login")
        at.type_into(at.find(app.window, "Mobile number", pyatspi.ROLE_TEXT), at.DEMO_PHONE)
        # The app's keyboard is up under the field: its keys are buttons a reader can press.
        backspace = at.find(app.window, "Backspace", pyatspi.ROLE_PUSH_BUTTON)
        at.do_action(backspace)
        number = at.find(app.window, "Mobile number", pyatspi.ROLE_TEXT)
        if number.queryText().getText(0, -1) != at.DEMO_PHONE[:-1]:
            findings.append("keyboard: Backspace pressed by its action left %r" % number.queryText().getText(0, -1))
        findings += findings_of(app.window, "keyboard")
        at.type_into(number, at.DEMO_PHONE)
        at.type_into(at.find(app.window, role=pyatspi.ROLE_PASSWORD_TEXT), at.DEMO_PASSWORD)
        at.do_action(at.find(app.window, "Sign In", pyatspi.ROLE_PUSH_BUTTON))
        at.find(app.window, pattern=r"^Hello, ", seconds=30)
        for page in app.pages:
            app.show(page)
            findings += findings_of(app.window, page)
            # The header comes first: a reader meets the page's title and Back before the page.
            order = [a for a, _ in at.walk(app.window) if a.getRole() in (pyatspi.ROLE_HEADING, pyatspi.ROLE_PUSH_BUTTON)]
            if any(a.name == "Menu" for a in order) and order[0].name not in ("Back", "Menu"):
                findings.append("%s: %r is read before the header" % (page, order[0].name))
        # A prepared room, chosen through its tile's action: its surfaces are buttons to press,
        # the chooser's thumbnails are named by room.
        app.show("PresetRooms")
        at.do_action(at.find(app.window, "Living Room", pyatspi.ROLE_PUSH_BUTTON))
        at.find(app.window, role=pyatspi.ROLE_PUSH_BUTTON, pattern=r", not painted$", seconds=20)
        at.settle(0.6)
        for room in ("Bedroom", "Kitchen"):
            if not any(a.name == room and a.getRole() == pyatspi.ROLE_PUSH_BUTTON for a, _ in at.walk(app.window)):
                findings.append("room page: no thumbnail called %r" % room)
        findings += findings_of(app.window, "room page")
        # The wall painter's tools: the one in use is read as checked, and a press moves it.
        app.show("PaintColor")
        pick = at.find(app.window, "Pick surface", pyatspi.ROLE_PUSH_BUTTON)
        brush = at.find(app.window, "Brush", pyatspi.ROLE_PUSH_BUTTON)
        at.do_action(brush)
        if not at.wait_until(lambda: brush.getState().contains(pyatspi.STATE_CHECKED)
                             and not pick.getState().contains(pyatspi.STATE_CHECKED), 5):
            findings.append("wall painter: pressing Brush did not make it the checked tool")
        at.do_action(pick)
        # The side menu over a page: only the menu is there to read.
        app.show("Landing")
        at.do_action(at.find(app.window, "Menu", pyatspi.ROLE_PUSH_BUTTON))
        at.find(app.window, "Larger text", pyatspi.ROLE_SLIDER)
        at.settle(0.6)
        if any(a.name == "Home" and a.getRole() == pyatspi.ROLE_PUSH_BUTTON for a, _ in at.walk(app.window)) \
                or any((a.name or "").startswith("Hello") for a, _ in at.walk(app.window)):
            findings.append("side menu: the page under it is still read")
        findings += findings_of(app.window, "side menu")
        app.show("Landing")  # closes the side menu
        # The colour menu from the header: its families, shades and tabs, and nothing of the page.
        at.do_action(at.find(app.window, "Colour menu", pyatspi.ROLE_PUSH_BUTTON))
        at.find(app.window, "Close colour menu", pyatspi.ROLE_PUSH_BUTTON)
        at.settle(0.6)
        if any((a.name or "").startswith("Hello") for a, _ in at.walk(app.window)):
            findings.append("colour menu: the page under it is still read")
        if not any(a.getRole() == pyatspi.ROLE_PUSH_BUTTON and (a.description or "") == "Colour family"
                   for a, _ in at.walk(app.window)):
            findings.append("colour menu: no family chip is read as a button")
        findings += findings_of(app.window, "colour menu")
    finally:
        app.stop()
        server.stop()
    for line in findings:
        print("FINDING", line)
    print("%d finding(s) on %d pages" % (len(findings), len(app.pages)))
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
