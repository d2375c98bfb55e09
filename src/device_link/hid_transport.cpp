#include "hid_transport.h"
