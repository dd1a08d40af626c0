// The symbol tables in one include: procedures, identifiers, declares, the global
// indexes, the frequent keywords and the declaration texts.
#pragma once

#include "symbols/declaration_text.h"
#include "symbols/frequent_keywords.h"
#include "symbols/global_index.h"
#include "symbols/identifier_table.h"
#include "symbols/procedure_table.h"
