#!/usr/bin/env python3
"""Reads the real program as a screen reader does, through AT-SPI.

Starts a virtual X display, a session bus of its own and the accessibility
bus on it, then the program; reads the intro page, walks by pressing buttons
and links to the moving-coil microphone page, reads it, presses one of
its links, then opens the exit dialog and answers it. Exits non-zero with the reason on the first thing that is wrong.

Usage: read_pages.py PROGRAM
"""
import os
import signal
import subprocess
import sys
import time

PROGRAM = sys.argv[1]
processes = []


def fail(message):
    print("FAIL:", message, file=sys.stderr)
    sys.exit(1)


def start(arguments, **options):
    process = subprocess.Popen(arguments, **options)
    processes.append(process)
    return process


def wait_for(what, find, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    fail("timed out waiting for " + what)


def start_display():
    read_end, write_end = os.pipe()
    start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"],
          pass_fds=[write_end])
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        os.environ["DISPLAY"] = ":" + pipe.readline().strip()


def start_session_bus():
    # In a process group of its own, with the services it starts (the
    # accessibility bus and registry), so that all of them end together.
    bus = start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], stdout=subprocess.PIPE, text=True,
                start_new_session=True)
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()


def switch_accessibility_on():
    # What a screen reader does when it starts; the bus launcher is started
    # by the session bus on this first call.
    from gi.repository import Gio, GLib
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 10000, None)


def main():
    start_display()
    start_session_bus()
    switch_accessibility_on()
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb")
    environment.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    program = start([PROGRAM], env=environment)

    import pyatspi

    def application():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == os.path.basename(PROGRAM):
                return app
        return None

    app = wait_for("the program on the accessibility bus", application)

    def shown_window(title):
        def find():
            for window in app:
                if window is not None and window.name == title and \
                        window.getState().contains(pyatspi.STATE_SHOWING):
                    return window
            return None
        return wait_for("the window " + repr(title), find)

    def children(window):
        return [child for child in window if child is not None]

    def child(window, role, name):
        for c in children(window):
            if c.getRole() == role and c.name == name:
                return c
        fail("%r has no %s named %r; it reads: %r" % (
            window.name, pyatspi.Role(role), name, [(c.getRoleName(), c.name) for c in children(window)]))

    def text_of(accessible):
        text = accessible.queryText()
        return text.getText(0, text.characterCount)

    def press(accessible):
        action = accessible.queryAction()
        names = [action.getName(i).lower() for i in range(action.nActions)]
        if "press" not in names:
            fail("%r cannot be pressed: %r" % (accessible.name, names))
        action.doAction(names.index("press"))

    def expect(condition, message):
        if not condition:
            fail(message)

    # The intro page.
    intro = shown_window("TAVARIN VELORAN: AUDIO A VIDEO TECHNIKA")
    expect(intro.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW), "the intro page is a window")
    warning = child(intro, pyatspi.ROLE_LABEL, "Program vyžaduje rozlišení alespoň 1024 x 768, nebo vyšší!")
    expect(text_of(warning) == warning.name, "a label's text is its caption")
    language = [a for a in warning.queryText().getAttributes(0)[0].split(";") if a.startswith("language:")]
    expect(language == ["language:cs"], "the text is marked Czech: %r" % language)
    picture = [c for c in children(intro) if c.getRole() == pyatspi.ROLE_IMAGE]
    expect(picture and picture[0].description == "Audio a video technika – titulní obrázek",
           "the title picture is described by its subject")
    names = [c.name for c in children(intro)]
    expect(names.index("Chcete-li pokračovat zvolte") + 1 == names.index("DÁLE"),
           "the sentence is read just before the button it names: %r" % names)
    onward = child(intro, pyatspi.ROLE_PUSH_BUTTON, "DÁLE")
    expect(onward.description == "Pokračovat", "a button's description is its tooltip")

    # The pointer resting on the button brings its tooltip, which is announced.
    x, y, width, height = onward.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2)], check=True)

    def tooltip():
        for window in app:
            if window is not None and window.getRole() == pyatspi.ROLE_TOOL_TIP and \
                    window.getState().contains(pyatspi.STATE_SHOWING):
                return window
        return None
    expect(wait_for("the tooltip", tooltip).name == "> Pokračovat", "the tooltip says its text")

    # Button by button to the moving-coil microphone.
    press(onward)
    menu = shown_window("Vítejte v HLAVNÍM MENU programu TAVARIN VELORAN: AUDIO A VIDEO TECHNIKA")
    back = child(menu, pyatspi.ROLE_PUSH_BUTTON, "O krok zpět")
    expect(not back.getState().contains(pyatspi.STATE_ENABLED) and
           not back.getState().contains(pyatspi.STATE_SENSITIVE), "a disabled button is reported disabled")
    press(child(menu, pyatspi.ROLE_PUSH_BUTTON, "AUDIO TECHNIKA"))
    overview = shown_window("AUDIO TECHNIKA")
    press(child(overview, pyatspi.ROLE_PUSH_BUTTON, "SNÍMACÍ PRVKY SENSOR ELEMENTS"))
    sensors = shown_window("SNÍMACÍ PRVKY")
    press(child(sensors, pyatspi.ROLE_PUSH_BUTTON, "CÍVKOVÉ"))
    page = shown_window("CÍVKOVÉ")

    paragraphs = [c for c in children(page) if c.getRole() == pyatspi.ROLE_PARAGRAPH]
    expect(paragraphs and text_of(paragraphs[0]).startswith(
        "Cívkový mikrofon pracuje na principu elektrodynamického měniče. Tvoří jej permanentní magnet"),
        "the body text is read whole: %r" % [text_of(p)[:60] for p in paragraphs])
    term = child(page, pyatspi.ROLE_LABEL, "magnetickém poli")
    expect(term.description == "prostor, v němž působí magnetické síly", "a glossary label explains itself")
    link = child(page, pyatspi.ROLE_LINK, "elektrodynamického měniče")
    press(link)
    concept = shown_window("ELEKTRODYNAMICKÉ")
    press(child(concept, pyatspi.ROLE_PUSH_BUTTON, "Konec fyzikálních pojmů"))
    wait_for("the concept window to close", lambda: not concept.getState().contains(pyatspi.STATE_SHOWING))

    # The exit dialog runs modally; the reader's call has long returned.
    press(child(page, pyatspi.ROLE_PUSH_BUTTON, "Ukončit aplikaci"))
    dialog = shown_window("Opravdu si přejete ukončit program TAVARIN VELORAN")
    expect(dialog.getRole() == pyatspi.ROLE_DIALOG, "the exit dialog is a dialog")
    press(child(dialog, pyatspi.ROLE_PUSH_BUTTON, "NE"))
    wait_for("the dialog to close", lambda: not dialog.getState().contains(pyatspi.STATE_SHOWING))

    # Reading is all it takes; the program still runs.
    expect(program.poll() is None, "the program ended")
    for window in (intro, page, concept, dialog):
        print("%s %r" % (window.getRoleName(), window.name))
        for c in children(window):
            extra = " {%s}" % c.description if c.description else ""
            print("  %s %r%s" % (c.getRoleName(), c.name[:80], extra))


try:
    main()
finally:
    for process in reversed(processes):
        try:
            os.killpg(process.pid, signal.SIGTERM)  # a group leader: its services too
        except (PermissionError, ProcessLookupError):
            process.terminate()
        try:
            process.wait(timeout=3)
        except subprocess.TimeoutExpired:
            process.kill()
