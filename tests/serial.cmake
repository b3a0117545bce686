# Read by CTest after the tests that each test executable lists. A test that changes a file of the
# program's folder for a moment runs alone, so that no test running beside it reads that folder
# while the file is away. CTest passes over a name that no test has, so a renamed test must be
# renamed here too.
set(TARNEL_SERIAL_TESTS
  # takes Images/TndiagP.svg away, which every printing of the diagram page reads
  report.PrintedPage.DiagramWithoutItsDrawingIsReported)
set_tests_properties(${TARNEL_SERIAL_TESTS} PROPERTIES RUN_SERIAL TRUE)
