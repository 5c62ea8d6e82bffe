/*
 * Holds the single definition behind the header's extern declaration, giving gModel static
 * storage.
 */
#include "graphs/LessonModel.h"

ModelRecords gModel;
