// A shared library that loads but exports no plug-in entry.
extern "C" int mjtable_props_other(int value) { return value; }
