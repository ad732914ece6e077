// compare-png.mjs A.png B.png FUZZ MAX_SHARE: exits 1 (and says by how much)
// when more than MAX_SHARE of the pixels differ by more than FUZZ.
import { readPng, differingShare } from './png.mjs';

const [first, second, fuzz, maxShare] = process.argv.slice(2);
const share = differingShare(readPng(first), readPng(second), Number(fuzz));
const percent = (share * 100).toFixed(3);
if (share > Number(maxShare)) {
  console.log(`${first} and ${second}: ${percent} % of the pixels differ`);
  process.exit(1);
}
console.log(`${first}: ${percent} % of the pixels differ`);
