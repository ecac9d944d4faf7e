#pragma once

// Everything a content page or concept window builds its body with.
#include "pages/body/body_text.h"
#include "pages/body/connector.h"
#include "pages/body/content_path.h"
#include "pages/body/figure_caption.h"
#include "pages/body/highlights.h"
#include "pages/body/level_band.h"
#include "pages/body/panels.h"
#include "pages/body/photo_frame.h"
#include "pages/body/topic_button.h"
#include "pages/builders.h"
#include "pages/chrome.h"
