// What ThreadSanitizer cannot see. A job's exception reaches the frame through its future, and the worker may free it
// after the frame has read it: the count that orders the two is kept by the C++ library, which is built without the
// sanitizer, so the free looks unordered with the read.
#if defined(__SANITIZE_THREAD__)
extern "C" const char* __tsan_default_suppressions() {
  return "race:std::__exception_ptr::exception_ptr::_M_release\n";
}
#endif
