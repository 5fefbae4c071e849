#include "support/AgentSession.h"
#include "support/ErpTestDatabase.h"
#include "telemarketing/data/TDMTelemarketing.h"

#include <gtest/gtest.h>

using namespace vorix;
