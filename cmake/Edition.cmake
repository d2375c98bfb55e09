# The edition's constants: one table, chosen at configure time.
set(ODM_EDITION_TITLE "Ostrivane Device Manager" CACHE STRING "Window and application title")
set(ODM_EDITION_VENDOR_ID "0xFFF0" CACHE STRING "The maker's USB vendor id")
set(ODM_EDITION_SERVER_BASE "https://firmware.example.com/manager/" CACHE STRING "Firmware server base address (ends with /)")
set(ODM_EDITION_ARCHIVE_FOLDER "QUENDRAVABluetoothDeviceManagerArchive" CACHE STRING "Archive folder name")
set(ODM_EDITION_CONFIG_FILE "QUENDRAVABluetoothDeviceManager.vexaconf" CACHE STRING "Configuration archive file name")
set(ODM_EDITION_SOFTWARE_KEY "QUENDRAVABluetoothDeviceManagerForMAC" CACHE STRING "Key of this application in the server's Software list")
set(ODM_EDITION_LOG_EXTENSION "vexadlog" CACHE STRING "File extension of the diagnostic log")
set(ODM_EDITION_SUPPORT_ADDRESS "support@example.com" CACHE STRING "Support mail address")
set(ODM_EDITION_WEB_SITE "www.example.com" CACHE STRING "The maker's web site (host only)")
set(ODM_EDITION_MALVORAN_DFU_FILE "__malvoran_dfu_bluetooth__.img" CACHE STRING "Camera headset: its Bluetooth part, kept in the archive folder during an update")
set(ODM_EDITION_MALVORAN_CAMERA_PART "__malvoran_firmware__.bin" CACHE STRING "Camera headset: its camera part, kept in the archive folder during an update")
set(ODM_EDITION_MALVORAN_CARD_FILE "FWMALVORAN.bin" CACHE STRING "Camera headset: the camera part's file name on the camera card")

# udev matches the vendor id as four lower-case hex digits.
string(REGEX REPLACE "^0[xX]" "" ODM_EDITION_VENDOR_HEX "${ODM_EDITION_VENDOR_ID}")
string(TOLOWER "${ODM_EDITION_VENDOR_HEX}" ODM_EDITION_VENDOR_HEX)

configure_file(${CMAKE_SOURCE_DIR}/resources/edition.h.in ${CMAKE_BINARY_DIR}/generated/edition.h @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/resources/70-ostrivane-headsets.rules.in
               ${CMAKE_BINARY_DIR}/generated/70-ostrivane-headsets.rules @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/generated/70-ostrivane-headsets.rules DESTINATION lib/udev/rules.d)

add_library(edition INTERFACE)
target_include_directories(edition INTERFACE ${CMAKE_BINARY_DIR}/generated)
