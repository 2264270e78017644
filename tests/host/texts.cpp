// A host's own message-text service that lacks its one entry: built under
// the service's name so that the library binds it, it exports a name of its
// own only, and the first call that asks whether texts carry ids must end
// with a message naming the entry.
extern "C" __attribute__((visibility("default"))) int textomsg_del_anfitrion() { return 0; }
