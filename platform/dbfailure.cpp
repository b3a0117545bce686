#include "platform/dbfailure.h"

#include "platform/inputboxes.h"

void ReportDatabaseFailure(const std::string& database, const std::string& path, bool writing,
                           const std::string& reason)
{
    MsgBoxNormalPointer("The " + database + " database " + path +
                            (writing ? " could not be changed; it is left as it was:\r\n"
                                     : " could not be read:\r\n") +
                            reason,
                        48, "Database Error");
}
