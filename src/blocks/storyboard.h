// Everything that a full page is written with.
#pragma once

#include "blocks/control_row.h"
#include "blocks/page_exit.h"
#include "blocks/signs.h"
#include "blocks/sounds.h"
#include "blocks/timed_picture.h"
