// The take-over screen.
export { PageReprise } from './PageReprise';
