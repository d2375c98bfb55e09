// Start-up and shutdown of the USB libraries for the application.
#pragma once

namespace device_link {

// Creates the application's libusb-1.0 context, initialises the libusb 0.1 library (usb_init)
// and hands the context to the device link layer. Call once at start, before any USB operation.
// False (with a line on standard error) when the context cannot be created; the USB operations
// then find no unit.
bool usbLibraryStart();

// Closes the USB units still open on the current device link and ends the libusb-1.0 context.
// Call once at shutdown; does nothing when the start did not create a context.
void usbLibraryStop();

}  // namespace device_link
