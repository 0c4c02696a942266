#include <string>
#include "picture/picture.h"
std::string ReportHtml(const BirthData&, const ChartRecord&, WheelStyle) { return {}; }
