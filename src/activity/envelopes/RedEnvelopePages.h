// The red envelopes: a free one each day, and a pool that the whole server gives to and grabs from.
#pragma once

class PageCatalogue;

void addRedEnvelopePages(PageCatalogue& pages);
