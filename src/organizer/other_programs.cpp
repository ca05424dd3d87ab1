/*
 * Talks to the X server directly through XCB to look up a top-level window by title and ask the
 * window manager to activate it. Each public call opens its own `Display`, which connects, finds
 * the root window of the default screen and disconnects when it goes out of scope. If the
 * connection fails, the root stays `XCB_WINDOW_NONE` and `find()` reports nothing. Builds without
 * XCB get functions that always answer false.
 */
#include "organizer/other_programs.h"

#ifdef BRIVOL_HAS_XCB

#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <xcb/xcb.h>

namespace brivol::organizer {
namespace {

// XCB hands over replies and errors in memory that the caller must release with `free()`. A null
// reply is fine, as `unique_ptr` does not call its deleter for it.
template <typename Reply>
auto owned(Reply* reply) {
    return std::unique_ptr<Reply, void (*)(void*)>(reply, std::free);
}

/// A connection of its own, so that nothing depends on the platform that Qt runs on.
class Display {
public:
    Display() {
        if (xcb_connection_has_error(m_connection) != 0)
            return;
        // The server may have several screens; the iterator starts at screen 0 and is moved on to
        // the one that `xcb_connect()` chose.
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int skipped = 0; skipped < m_screen; ++skipped)
            xcb_screen_next(&screens);
        m_root = screens.data->root;
    }
    // Needed after a failed connection too: `xcb_connect()` never returns null, and its error
    // object must also be released.
    ~Display() { xcb_disconnect(m_connection); }
    Q_DISABLE_COPY_MOVE(Display)

    std::optional<xcb_window_t> find(const QString& title) const {
        if (m_root == XCB_WINDOW_NONE)
            return std::nullopt;
        const QByteArray clients = property(m_root, atom("_NET_CLIENT_LIST"));
        const xcb_atom_t unicodeName = atom("_NET_WM_NAME");
        // The property is an array of 32-bit window ids, so 12 bytes are three windows. A missing
        // property gives an empty array and no turn of the loop.
        for (const xcb_window_t window : std::span(reinterpret_cast<const xcb_window_t*>(clients.constData()),
                                                   clients.size() / sizeof(xcb_window_t))) {
            const QByteArray name = property(window, unicodeName);
            // The UTF-8 name is preferred; the older `WM_NAME` serves windows that do not set it.
            if (QString::fromUtf8(name.isEmpty() ? property(window, XCB_ATOM_WM_NAME) : name) == title)
                return window;
        }
        return std::nullopt;
    }

    // Needs a valid `m_root`, which a window returned by `find()` guarantees. The message goes to
    // the root window with the two substructure masks because that is where a window manager
    // listens; it is a request, which the manager may decline.
    void activate(xcb_window_t window) const {
        constexpr std::uint32_t askedByTheUser = 2;
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = atom("_NET_ACTIVE_WINDOW");
        message.data.data32[0] = askedByTheUser;
        const xcb_void_cookie_t sent =
            xcb_send_event_checked(m_connection, 0, m_root,
                                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                                   reinterpret_cast<const char*>(&message));
        // Waits until the server has the message, which closing the connection could otherwise lose.
        owned(xcb_request_check(m_connection, sent));
    }

private:
    xcb_atom_t atom(const char* name) const {
        const auto reply = owned(xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, std::uint16_t(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    QByteArray property(xcb_window_t window, xcb_atom_t name) const {
        // Counted in units of four bytes: at most 16384 bytes are read, or 4096 window ids, and
        // anything longer is cut off.
        constexpr std::uint32_t mostWords = 4096;
        const auto reply = owned(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, name, XCB_ATOM_ANY, 0, mostWords),
            nullptr));
        if (!reply)
            return {};
        // Copies the bytes, since the reply that holds them is freed on return.
        return {static_cast<const char*>(xcb_get_property_value(reply.get())),
                xcb_get_property_value_length(reply.get())};
    }

    // Must stay declared before `m_connection`, whose initializer writes the screen number here;
    // the other way round, the 0 would overwrite it.
    int m_screen = 0;
    xcb_connection_t* m_connection = xcb_connect(nullptr, &m_screen);
    xcb_window_t m_root = XCB_WINDOW_NONE;
};

} // namespace

bool OtherPrograms::hasWindow(const QString& title) {
    return Display().find(title).has_value();
}

bool OtherPrograms::bringForward(const QString& title) {
    const Display display;
    const std::optional<xcb_window_t> window = display.find(title);
    if (window)
        display.activate(*window);
    // True means that the window was found and asked for, not that it came forward.
    return window.has_value();
}

} // namespace brivol::organizer

#else

bool brivol::organizer::OtherPrograms::hasWindow(const QString&) {
    return false;
}

bool brivol::organizer::OtherPrograms::bringForward(const QString&) {
    return false;
}

#endif
