# What the desktop's tests share: a desktop of their own, with its own home, D-Bus session and daemons, made in a
# temporary folder and gone when the test ends. Nothing of the machine's own session or services is used.
desktop=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$desktop"' EXIT
export HOME=$desktop/home XDG_RUNTIME_DIR=$desktop/run XDG_CONFIG_HOME=$desktop/home/.config
export XDG_DATA_HOME=$desktop/home/.local/share LANG=C.UTF-8 LC_ALL=C.UTF-8
unset DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY
mkdir -p -m 700 "$HOME" "$XDG_RUNTIME_DIR"

# A bus that starts no service by itself, so that only the daemons that a test starts answer on it.
start_bus() {
    cat >"$desktop/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$XDG_RUNTIME_DIR/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
    dbus-daemon --config-file="$desktop/bus.conf" --nofork --nosyslog 2>"$desktop/bus.log" &
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
    wait_for "the session bus" dbus-send --session --dest=org.freedesktop.DBus / org.freedesktop.DBus.Peer.Ping
}

# A keyring that holds the secrets of the session, unlocked with a password of the test's own.
start_keyring() {
    printf 'the test keyring' | gnome-keyring-daemon --unlock --components=secrets --foreground \
        >"$desktop/keyring.env" 2>"$desktop/keyring.log" &
    wait_for "the keyring" keyring_answers
}

keyring_answers() {
    printf x | secret-tool store --label=probe zorvek-test probe && secret-tool clear zorvek-test probe
}

# A notification daemon, which needs a display of its own.
start_notifications() {
    Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$desktop/display" 2>"$desktop/xvfb.log" &
    wait_for "a display" test -s "$desktop/display"
    export DISPLAY=:$(cat "$desktop/display")
    printf '[global]\n    history_length = 50\n' >"$desktop/dunstrc"
    dunst -config "$desktop/dunstrc" >"$desktop/dunst.log" 2>&1 &
    wait_for "the notification daemon" dunstctl count displayed
}

# wait_for WHAT COMMAND...: runs the command until it succeeds, for at most 20 seconds.
wait_for() {
    local what=$1 tries=0
    shift
    until "$@" >/dev/null 2>&1; do
        ((++tries < 200)) || { echo "$what did not start" >&2 && cat "$desktop"/*.log >&2 && return 1; }
        sleep 0.1
    done
}
