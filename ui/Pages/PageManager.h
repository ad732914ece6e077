#pragma once

#include "ui/Pages/BasePagesManager.h"
#include "ui/Pages/Page.h"

namespace Assets::Scripts::Pages {

// The plain page manager (the level list pages through it).
class PageManager : public BasePagesManager<Page> {};

}  // namespace Assets::Scripts::Pages
