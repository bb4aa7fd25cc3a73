#pragma once
// The studio's dashboard: one page drawn from the same report as the read endpoints, its
// charts inline SVG (no script, nothing fetched). Each figure also stands in a table cell
// marked data-figure="...", which the browser test reads.
#include <string>

#include "live/Report.h"

namespace live {

std::string dashboardPage(const Report& report);
// The form that asks for the read token (it sets the dashboard's cookie).
std::string signInPage(bool tokenSet, bool wrong = false);

}  // namespace live
