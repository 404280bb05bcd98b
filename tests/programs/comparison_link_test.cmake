# The comparison window and its core are in tessaro and nowhere in entessaro.
# Run with -DTESSARO=<program> -DENTESSARO=<program>.
cmake_minimum_required(VERSION 3.25)

set(comparison_symbols TCompareForm readCaseValues onRampComparison offRampComparison
                       CompareFormTexts CompareReportMarkup)

function(expect_comparison program linked)
  execute_process(COMMAND nm -C ${program} OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "nm could not read ${program}")
  endif()
  foreach(symbol ${comparison_symbols})
    string(FIND "${symbols}" "${symbol}" at)
    if(linked AND at EQUAL -1)
      message(FATAL_ERROR "${program} has no ${symbol}")
    elseif(NOT linked AND NOT at EQUAL -1)
      message(FATAL_ERROR "${program} links ${symbol}")
    endif()
  endforeach()
endfunction()

expect_comparison(${TESSARO} TRUE)
expect_comparison(${ENTESSARO} FALSE)
