// SPDX-License-Identifier: GPL-3.0-or-later
// A space press sent with XTest on a connection of the sender's own, stamped with the steady clock
// just before it goes, so that whoever reads the press can tell how long its path took, however late
// the sender itself was. Shared by the press benchmark and the real-X light-tree test; it does not
// focus a window or wait for the press to arrive.
#pragma once

#include "light_tree_loop.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdint>
#include <cstdlib>

// The keycode the X server's keyboard map gives the space bar, 0 if none.
inline xcb_keycode_t SpaceKeycode(xcb_connection_t* connection) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
        connection,
        xcb_get_keyboard_mapping(connection, setup->min_keycode, static_cast<std::uint8_t>(count)), nullptr);
    xcb_keycode_t space = 0;
    if (mapping) {
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping);
        for (int i = 0; i < count * mapping->keysyms_per_keycode && space == 0; ++i) {
            if (symbols[i] == 0x20) {
                space = static_cast<xcb_keycode_t>(setup->min_keycode + i / mapping->keysyms_per_keycode);
            }
        }
        std::free(mapping);
    }
    return space;
}

// Sends a press and release of the key to the focused window; returns the counter reading taken
// just before.
inline std::int64_t SendStampedPress(xcb_connection_t* connection, xcb_keycode_t key) {
    const std::int64_t stamp = CounterReading();
    xcb_test_fake_input(connection, XCB_KEY_PRESS, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection, XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection);
    return stamp;
}
