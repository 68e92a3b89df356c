#pragma once

#include <QtGlobal>

namespace Db {
class Connection;
}

namespace Server {

// Adds `count` fictional employees to the database, for trying the program out and for
// benchmarks: names, departments and positions of a hospital, dates, rates, contacts,
// bank accounts, an ID photo, and for some of them a salary history, allowance figures and leave
// usage. Each has an entry in every history window (education, membership, training,
// examination, medical record, service record, memo; an accomplishment after three
// years), and a few have an allowance, an overtime and an absence line. Some contracts, PRC licences and probations end
// within the next weeks, so that every alert badge has employees to show. The same seed gives the same people. Numbers
// already in use are skipped, so nobody existing is changed; the departments, positions and ZIP codes the people need
// are added when missing. Everything lands in one transaction. Throws Db::Error.
void generateSampleEmployees(Db::Connection &connection, int count, quint32 seed);

} // namespace Server
