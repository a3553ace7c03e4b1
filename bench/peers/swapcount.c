// Counts the frames a program shows, at its buffer swap, for comparing games run the same way.
// Loaded with LD_PRELOAD; wraps glXSwapBuffers and eglSwapBuffers, also where a program asks for them
// by dlsym or glXGetProcAddress (SDL does). After SWAPCOUNT_SECONDS (default 20) from the first swap it
// writes one JSON line to SWAPCOUNT_OUT (default stderr) and ends the program:
//   frames, seconds, fpsMedian / fpsWorstSecond (over whole seconds after SWAPCOUNT_SKIP, default 2),
//   frameMedianMs, frameP99Ms (the same span), firstFrameSeconds (from SWAPCOUNT_T0, the launcher's
//   CLOCK_REALTIME in ns, to the first swap), peakMemoryMiB (VmHWM).
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#define MAX_FRAMES 200000

// Times of the swaps in seconds on the monotonic clock, in order; stamps[0] is the start that the
// skip and the time limit are measured from.
static double stamps[MAX_FRAMES];
static int count;
// The first swap on the real-time clock, kept apart because SWAPCOUNT_T0 comes from another
// process on that clock.
static double firstWall;

static double now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

static double wall(void) {
    struct timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

// An unset or empty variable gives the fallback; text that is not a number gives 0, as atof does.
static double envf(const char* name, double fallback) {
    const char* v = getenv(name);
    return v && *v ? atof(v) : fallback;
}

// Compares instead of subtracting: a difference of 0.4 turned into an int would be 0 and make
// unequal values look equal.
static int cmp(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return x < y ? -1 : x > y;
}

static double peakMiB(void) {
    FILE* f = fopen("/proc/self/status", "r");
    char line[256];
    double kb = 0;
    while (f && fgets(line, sizeof line, f))
        if (strncmp(line, "VmHWM:", 6) == 0) kb = atof(line + 6);
    if (f) fclose(f);
    return kb / 1024.0;
}

static void report(void) {
    const double skip = envf("SWAPCOUNT_SKIP", 2.0);
    // The first swap at least skip seconds after stamps[0]: with a skip of 2 and swaps at 0, 1.0
    // and 2.1 s it is index 2. If there is none, from equals count and the figures of the span
    // come out as 0.
    int from = 0;
    while (from < count && stamps[from] - stamps[0] < skip) ++from;
    // Static because 200000 doubles take 1.6 MB, too much to put on the stack of whatever thread
    // swaps.
    static double gaps[MAX_FRAMES];
    int n = 0;
    for (int i = from + 1; i < count; ++i) gaps[n++] = (stamps[i] - stamps[i - 1]) * 1000.0;
    qsort(gaps, n, sizeof gaps[0], cmp);
    // Frames per whole second after the skip.
    static double perSecond[4096];
    int seconds = 0;
    if (from < count) {
        const double start = stamps[from];
        int i = from;
        while (seconds < 4096) {
            // Windows are half open, and i carries on from one to the next, so no frame counts
            // twice. A last window that is not full is dropped, as it would pass for a slow
            // second: swaps from 2.0 to 19.7 s give 17 windows.
            const double end = start + seconds + 1;
            if (end > stamps[count - 1]) break;
            int frames = 0;
            while (i < count && stamps[i] < end) ++frames, ++i;
            perSecond[seconds++] = frames;
        }
    }
    double worst = seconds ? perSecond[0] : 0;
    for (int s = 0; s < seconds; ++s)
        if (perSecond[s] < worst) worst = perSecond[s];
    // Sorted for the median, taken at seconds / 2: index 8 of 17, or the upper of the middle two
    // when the number is even. The gaps are read the same way, with the 99th percentile of 1000 at
    // index 990.
    qsort(perSecond, seconds, sizeof perSecond[0], cmp);
    // Nanoseconds to seconds. Without the variable this is 0, and firstFrameSeconds is printed as
    // -1.
    const double t0 = envf("SWAPCOUNT_T0", 0) * 1e-9;
    char out[512];
    snprintf(out, sizeof out,
             "{\"frames\": %d, \"seconds\": %.3f, \"fpsMedian\": %.1f, \"fpsWorstSecond\": %.1f, "
             "\"frameMedianMs\": %.2f, \"frameP99Ms\": %.2f, \"firstFrameSeconds\": %.3f, "
             "\"peakMemoryMiB\": %.1f}\n",
             count, count ? stamps[count - 1] - stamps[0] : 0.0, seconds ? perSecond[seconds / 2] : 0.0,
             worst, n ? gaps[n / 2] : 0.0, n ? gaps[(int)(n * 0.99)] : 0.0, t0 > 0 ? firstWall - t0 : -1.0,
             peakMiB());
    const char* path = getenv("SWAPCOUNT_OUT");
    // Appends, so several runs can gather in one file; if it cannot be opened the line goes to
    // stderr.
    FILE* f = path && *path ? fopen(path, "a") : NULL;
    fputs(out, f ? f : stderr);
    if (f) fclose(f);
}

// Called after each real swap. Once the array is full, new times are no longer stored, but the
// limit is still checked against the current time, so the program ends all the same.
static void counted(void) {
    const double t = now();
    if (count == 0) firstWall = wall();
    if (count < MAX_FRAMES) stamps[count++] = t;
    if (t - stamps[0] >= envf("SWAPCOUNT_SECONDS", 20.0)) {
        report();
        // Ends at once, without exit handlers or stdio flushing; report() has closed its file by
        // then.
        _exit(0);
    }
}

typedef void (*GlxSwap)(void*, unsigned long);
typedef unsigned (*EglSwap)(void*, void*);
typedef void* (*DlsymFn)(void*, const char*);
typedef void* (*GetProc)(const unsigned char*);

// Finds the C library's dlsym. Calling dlsym by name here would land in the one defined below and
// recurse, so dlvsym is used, which needs a symbol version: the first is that of newer glibc, the
// second that of older glibc on x86-64.
static DlsymFn realDlsym(void) {
    static DlsymFn fn;
    if (!fn) fn = (DlsymFn)dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.34");
    if (!fn) fn = (DlsymFn)dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.2.5");
    return fn;
}

// The real functions the wrappers forward to. Each is filled by wrapped() when the program looks
// the name up, or else by its wrapper on the first call.
static GlxSwap nextGlx;
static EglSwap nextEgl;
static GetProc nextGetProc, nextGetProcArb, nextEglGetProc;
void* glXGetProcAddressARB(const unsigned char* name);
void* glXGetProcAddress(const unsigned char* name);
void* eglGetProcAddress(const char* name);

void glXSwapBuffers(void* display, unsigned long drawable) {
    // RTLD_NEXT searches the libraries after this one, so it does not find this wrapper again.
    if (!nextGlx) nextGlx = (GlxSwap)realDlsym()(RTLD_NEXT, "glXSwapBuffers");
    nextGlx(display, drawable);
    counted();
}

unsigned eglSwapBuffers(void* display, void* surface) {
    if (!nextEgl) nextEgl = (EglSwap)realDlsym()(RTLD_NEXT, "eglSwapBuffers");
    const unsigned r = nextEgl(display, surface);
    counted();
    return r;
}

// Takes the result of a lookup, remembers the real address and hands back the wrapper in its
// place. Other names pass through unchanged, and a null result stays null, so the program still
// sees a missing function as missing.
static void* wrapped(const char* name, void* found) {
    if (getenv("SWAPCOUNT_DEBUG") && name) fprintf(stderr, "swapcount: %s -> %p\n", name, found);
    if (!found || !name) return found;
    if (strcmp(name, "glXSwapBuffers") == 0) {
        nextGlx = (GlxSwap)found;
        return (void*)glXSwapBuffers;
    }
    if (strcmp(name, "eglSwapBuffers") == 0) {
        nextEgl = (EglSwap)found;
        return (void*)eglSwapBuffers;
    }
    // A program that asks for the loader of GL functions gets ours, so its swap is counted too.
    if (strcmp(name, "glXGetProcAddressARB") == 0) {
        nextGetProcArb = (GetProc)found;
        return (void*)glXGetProcAddressARB;
    }
    if (strcmp(name, "glXGetProcAddress") == 0) {
        nextGetProc = (GetProc)found;
        return (void*)glXGetProcAddress;
    }
    if (strcmp(name, "eglGetProcAddress") == 0) {
        nextEglGetProc = (GetProc)found;
        return (void*)eglGetProcAddress;
    }
    return found;
}

// Catches lookups at run time, also in two stages: a program that gets eglGetProcAddress here
// receives our version, and asking that for eglSwapBuffers gives the counting one.
void* dlsym(void* handle, const char* name) {
    return wrapped(name, realDlsym()(handle, name));
}

void* glXGetProcAddressARB(const unsigned char* name) {
    if (!nextGetProcArb) nextGetProcArb = (GetProc)realDlsym()(RTLD_NEXT, "glXGetProcAddressARB");
    // Without a real loader the lookup yields null, which wrapped() returns as it is.
    GetProc next = nextGetProcArb;
    return wrapped((const char*)name, next ? next(name) : NULL);
}

void* glXGetProcAddress(const unsigned char* name) {
    if (!nextGetProc) nextGetProc = (GetProc)realDlsym()(RTLD_NEXT, "glXGetProcAddress");
    GetProc next = nextGetProc;
    return wrapped((const char*)name, next ? next(name) : NULL);
}

void* eglGetProcAddress(const char* name) {
    if (!nextEglGetProc) nextEglGetProc = (GetProc)realDlsym()(RTLD_NEXT, "eglGetProcAddress");
    GetProc next = nextEglGetProc;
    return wrapped(name, next ? next((const unsigned char*)name) : NULL);
}
