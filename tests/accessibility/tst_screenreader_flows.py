"""What a screen-reader user does, through AT-SPI alone against the reference server: the custom
controls say their role, name and value; a finished job is rated star by star; a shade is chosen
from the colour menu and a prepared room painted with it, then described; the text is made
larger.
    tst_screenreader_flows.py APP SERVER CONFIG"""
import sys

import pyatspi

import atspi_app as at

R = pyatspi


def value_of(acc):
    return acc.queryValue().currentValue


def checked(acc):
    return acc.getState().contains(R.STATE_CHECKED)


def main():
    binary, server_binary, config = sys.argv[1:4]
    server = at.Server(server_binary)
    app = at.App(binary, config, server)
    w = app.window
    failures = []

    def expect(what, ok):
        print(("ok   " if ok else "FAIL ") + what)
        if not ok:
            failures.append(what)

    try:
        # Register through the reader alone: fields typed into, lists opened and chosen from,
        # then the code the server texted.
        app.show("Registration")
        phone, password = "01912345670", "painted-walls"
        # In the page's order, as a reader goes down it.
        for name, text in (("Full name", "Rahim Uddin"), ("Mobile number", phone), ("Password", password),
                           ("Address", "Flat 3B, Lake Road")):
            role = R.ROLE_PASSWORD_TEXT if name == "Password" else R.ROLE_TEXT
            at.type_into(at.find(w, None if name == "Password" else name, role), text)

        def choose(list_name, pick):
            combo = at.find(w, list_name, R.ROLE_COMBO_BOX, seconds=20)
            at.wait_until(lambda: combo.getState().contains(R.STATE_ENABLED), 10)
            at.do_action(combo)
            rows = at.wait_until(lambda: [a for a, _ in at.walk(w) if a.getRole() == R.ROLE_LIST_ITEM and a.name], 10)
            assert rows, "the %s list showed no choices" % list_name
            row = rows[pick]
            chosen = row.name
            at.do_action(row)
            expect("%s reads %s" % (list_name, chosen), bool(at.wait_until(lambda: combo.description == chosen, 10)))

        choose("Division", 1)
        choose("Thana", -1)
        for name, text in (("Day of birth", "3"), ("Month of birth", "11"), ("Year of birth", "1988")):
            at.type_into(at.find(w, name, R.ROLE_TEXT), text)
        choose("Gender", 1)
        at.do_action(at.find(w, "Register", R.ROLE_PUSH_BUTTON))
        code_field = at.find(w, "One-time password", R.ROLE_TEXT, seconds=30)
        code = server.tool("outbox", "--phone", phone, "--code").strip()
        expect("the server texted a code", len(code) == 6)
        at.type_into(code_field, code)
        at.do_action(at.find(w, "Verify", R.ROLE_PUSH_BUTTON))
        at.find(w, "Sign In", R.ROLE_PUSH_BUTTON, seconds=30)
        expect("registered and back at sign-in", True)

        app.show("Login")
        at.type_into(at.find(w, "Mobile number", R.ROLE_TEXT), at.DEMO_PHONE)
        at.type_into(at.find(w, role=R.ROLE_PASSWORD_TEXT), at.DEMO_PASSWORD)
        remember = at.find(w, "Remember me", R.ROLE_CHECK_BOX)
        at.do_action(remember)
        expect("a toggled check box reports its state", at.wait_until(lambda: checked(remember), 5))
        at.do_action(at.find(w, "Sign In", R.ROLE_PUSH_BUTTON))
        at.find(w, pattern=r"^Hello, Nadia", seconds=30)

        # The custom controls: role, name (and value) as a reader says them.
        table = [
            # (page, role, name pattern)
            ("Landing", R.ROLE_PUSH_BUTTON, r"^Menu$"),
            ("Landing", R.ROLE_PUSH_BUTTON, r"^Colour menu$"),
            ("Loyalty", R.ROLE_IMAGE, r"^Offer 1 of \d+$"),
            ("Loyalty", R.ROLE_PUSH_BUTTON, r"^Next offer$"),
            ("ExpressPainting", R.ROLE_PUSH_BUTTON, r"^Work 10001, 100 %$"),
        ]
        for page, role, pattern in table:
            app.show(page)
            try:
                at.find(w, role=role, pattern=pattern, seconds=15)
                expect("%s: %s %s" % (page, at.role_name(role), pattern), True)
            except AssertionError as e:
                expect("%s: %s %s (%s)" % (page, at.role_name(role), pattern, e), False)

        # The carousel says which offer shows after a press of its arrow.
        app.show("Loyalty")
        first = at.find(w, role=R.ROLE_IMAGE, pattern=r"^Offer 1 of ", seconds=15)
        count = first.name.split()[-1]
        if count != "1":
            at.do_action(at.find(w, "Next offer", R.ROLE_PUSH_BUTTON))
            expect("the carousel reads Offer 2 of %s" % count,
                   bool(at.wait_until(lambda: any(a.name == "Offer 2 of " + count for a, _ in at.walk(w)), 5)))

        # Request a job from the home page's tile; it lands on "My works".
        app.show("Landing")
        at.do_action(at.find(w, "Express Painting", R.ROLE_PUSH_BUTTON))
        at.find(w, "Request Service", R.ROLE_PUSH_BUTTON, seconds=20)
        app.show_settled()
        for name, text in (("Name", "Nadia Islam"), ("Phone number", at.DEMO_PHONE), ("Address of the work", "House 12, Road 5")):
            field = at.find(w, name, R.ROLE_TEXT)
            if not field.queryText().getText(0, -1):
                at.type_into(field, text)
        at.type_into(at.find(w, "What do you need?", R.ROLE_TEXT), "Paint the hall")
        submit_request = at.find(w, "Request Service", R.ROLE_PUSH_BUTTON)
        expect("Request Service is available", bool(at.wait_until(lambda: not submit_request.description, 10)))
        at.do_action(submit_request)
        at.find(w, role=R.ROLE_PUSH_BUTTON, pattern=r"^Work 10003, ", seconds=30)
        expect("the requested work is listed", True)

        # Rate the finished job, star by star, from "My Works".
        app.show("Landing")
        at.do_action(at.find(w, "My Works", R.ROLE_PUSH_BUTTON))
        at.do_action(at.find(w, role=R.ROLE_PUSH_BUTTON, pattern=r"work 10001$", seconds=20))
        submit = at.find(w, role=R.ROLE_PUSH_BUTTON, pattern=r"^Submit", seconds=20)
        expect("Submit is unavailable before the stars", "Unavailable" in (submit.description or ""))
        for row, stars in (("Colour consultant", 5), ("Painter", 4), ("Service", 5)):
            star = at.find(w, "%s, %d stars" % (row, stars), R.ROLE_RADIO_BUTTON)
            at.do_action(star)
            expect("%s: %d stars checked" % (row, stars), bool(at.wait_until(lambda: checked(star), 5)))
            group = "%s, %d of 5 stars" % (row, stars)
            expect("the row reads " + group, bool(at.wait_until(
                lambda: any(a.name == group for a, _ in at.walk(w)), 5)))
        expect("Submit is available once rated", bool(at.wait_until(lambda: not submit.description, 5)))
        at.do_action(submit)
        dialog = at.find(w, "Message", R.ROLE_DIALOG, seconds=20)
        expect("the thanks are read out", "successfuly received" in (dialog.description or ""))
        at.do_action(at.find(w, "OK", R.ROLE_PUSH_BUTTON))

        # Choose a shade from the colour menu; its name is said where the menu shows it.
        app.show("Landing")
        at.do_action(at.find(w, "Colour menu", R.ROLE_PUSH_BUTTON))
        swatch = at.find(w, role=R.ROLE_PUSH_BUTTON, pattern=r"^[A-Z]{2}\d{3,5}, .+, (very )?(light|medium|dark)$|^[A-Z]{2}\d{3,5}, (white|black|grey, .*)$",
                         seconds=20)
        code = swatch.name.split(",")[0]
        expect("a swatch reads its code and colour: " + swatch.name, True)
        at.do_action(swatch)
        expect("the chosen shade is said as an alert", bool(at.wait_until(
            lambda: any(a.getRole() == R.ROLE_ALERT and (a.name or "") == "Painting with " + swatch.name
                        for a, _ in at.walk(w)), 10)))

        # Paint a prepared room with that shade: the room chosen by its name, a surface found by
        # what it is and pressed, then the picture described aloud.
        app.show("PresetRooms")
        at.do_action(at.find(w, "Living Room", R.ROLE_PUSH_BUTTON))
        surface = at.find(w, role=R.ROLE_PUSH_BUTTON, pattern=r", not painted$", seconds=20)
        place = surface.name[:-len(", not painted")]
        at.do_action(surface)
        painted = "%s, painted %s" % (place, swatch.name)
        expect("the pressed surface reads " + painted, bool(at.wait_until(
            lambda: any(a.getRole() == R.ROLE_PUSH_BUTTON and a.name == painted for a, _ in at.walk(w)), 10)))
        expect("the legend names it", bool(at.wait_until(
            lambda: any((a.name or "").startswith(place + " — " + code) for a, _ in at.walk(w)), 5)))
        at.do_action(at.find(w, "Describe my picture", R.ROLE_PUSH_BUTTON))
        expect("the picture is described aloud, the painted surface first", bool(at.wait_until(
            lambda: any(a.getRole() == R.ROLE_ALERT and (a.name or "").startswith(painted + "\n")
                        for a, _ in at.walk(w)), 10)))

        # Larger text, from the side menu: a slider from 1.0 to 1.5 the reader moves.
        app.show("Landing")
        at.do_action(at.find(w, "Menu", R.ROLE_PUSH_BUTTON))
        slider = at.find(w, "Larger text", R.ROLE_SLIDER)
        expect("Larger text starts at 1.0", abs(value_of(slider) - 1.0) < 1e-6)
        action = slider.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if "Increase" in names or "increase" in names:
            action.doAction(names.index("Increase" if "Increase" in names else "increase"))
        else:
            slider.queryValue().currentValue = 1.1
        expect("Larger text moves to 1.1", bool(at.wait_until(lambda: abs(value_of(slider) - 1.1) < 1e-6, 5)))
    finally:
        app.stop()
        server.stop()
    print("%d failure(s)" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
