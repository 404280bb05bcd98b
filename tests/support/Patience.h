#pragma once
// How long a test waits for something it needs: a helper process, a page, a window. Waits end as
// soon as the event comes, so the limit only stops a test that would hang, and it is generous
// because a machine that builds beside the tests can be slow by whole seconds.
constexpr int kPatienceMs = 120'000;
