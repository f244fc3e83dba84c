#pragma once

class CLanguage;

// The texts every lookup made on this thread reads, whatever language object
// it is made on; null gives each object its own again. A batch's thread reads
// the working language through a connection of its own (a connection serves
// only the thread that opened it).
void TestiDelThread(const CLanguage* testi);
