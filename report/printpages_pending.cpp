// Stand-ins until the diagram and chart pages are built: they print nothing and report no error.
#include "report/printpages.h"

bool PrintDiagramPage(QPrinter&, bool, QString*)
{
    return true;
}

bool PrintChartPage(QPrinter&, bool, QString*)
{
    return true;
}
