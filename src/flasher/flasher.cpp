// Serial bootloader flasher.
