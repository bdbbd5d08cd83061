// What a served client asks of the staff member serving it, reached from a
// staff pointer without the staff class, so that the client's face, which
// the seat map knows, needs none. The staff member implements it.
#pragma once

class cGamePersonal;

// The member drops its current job.
void cancelStaffJob(cGamePersonal& _staff);
